#pragma once

#include "data/setting/store_setting.h"
#include "engine/async/container.h"
#include "engine/scene/component.h"

namespace ww {

class LocalizedText;
class SignalBus;
class StoreManager;

/// Base of every offer that costs money.
class StoreCell : public Component {
public:
    void Describe(Schema& schema) override;

    /// Without a product the cell is hidden.
    virtual void UpdateData(const StoreCellInfo* info);
    virtual void OnPressedBuyButton();

protected:
    /// The platform's price, or the mark of a free cell.
    void ShowPrice();

    StoreCellInfo _info;
    Ref<LocalizedText> _priceText;
    bool _isFree = false;
    Ref<Object> _freePriceObject;
    Inject<SignalBus> _signals;

private:
    Inject<StoreManager> _store;
};

}  // namespace ww
