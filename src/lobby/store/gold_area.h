#pragma once

#include "engine/async/container.h"
#include "engine/scene/component.h"

namespace ww {

class BackEndTableManager;
class DailyManager;
class DailyModel;
class FreeOfferFace;
class SignalBus;
class StoreManager;
class Text;
struct StoreSetting;

/// Gold for diamonds; the cell whose price is 0 is the day's free gold.
class StoreGoldCell final : public Component {
public:
    void Describe(Schema& schema) override;
    void UpdateCell(int amount);

private:
    void OnPressedCell();
    void TakeFreeGold();
    void Purchase();

    int _price = 0, _amount = 0;
    Ref<Text> _countText;
    /// The free cell has a `FreeOfferFace` instead.
    Ref<Text> _priceText;
    Inject<DailyModel> _daily;
    Inject<DailyManager> _dailyManager;
    Inject<BackEndTableManager> _tables;
    Inject<StoreManager> _store;
    Inject<SignalBus> _signals;
};

/// The store tab's gold offers.
class GoldArea final : public Component {
public:
    void Describe(Schema& schema) override;
    void PreInit();
    void UpdateArea();

private:
    std::vector<Ref<StoreGoldCell>> _cells;
    Ref<FreeOfferFace> _freeFace;
    Inject<DailyModel> _daily;
    Inject<StoreSetting> _storeSetting;
};

}  // namespace ww
