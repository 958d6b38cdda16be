#pragma once

#include "data/item/item_types.h"
#include "engine/scene/component.h"

namespace ww {

class QuickGenerateScrollView;
class SignalBus;
struct ItemSetting;

/// Lists what a merge gave, the highest rank first. It lies inside the lab, which shows it directly.
class MergePopup final : public Component {
public:
    void Describe(Schema& schema) override;

    void PreInit();
    void SetData(const ItemCounts& items);
    void Show();
    void OnPressedBackButton();

private:
    Ref<QuickGenerateScrollView> _quickGenerateScrollView;
    Inject<SignalBus> _signals;
    Inject<ItemSetting> _itemSetting;
};

}  // namespace ww
