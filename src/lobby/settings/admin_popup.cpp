/*
 * Turns each button press into an item id and an amount, and passes both to Grant, which adds them
 * through the item manager. Gold, dia, energy and exp take their ids from ItemUtil, while the
 * scroll and merge part handlers complete an id with a random number.
 */
#include "backend/items/item_data_manager.h"
#include "data/item/item_util.h"
#include "engine/core/random.h"
#include "engine/scene/schema.h"
#include "foundation/popups/popup_base2.h"

namespace ww {

/// Hands a developer resources, which are saved like any reward. Only a run with `--developer` has it.
class AdminPopup final : public PopupBase2 {
public:
    void Describe(Schema& schema) override {
        PopupBase2::Describe(schema);
        schema.Handler("OnPressedGoldButton", this, &AdminPopup::OnPressedGoldButton);
        schema.Handler("OnPressedDiaButton", this, &AdminPopup::OnPressedDiaButton);
        schema.Handler("OnPressedEnergyButton", this, &AdminPopup::OnPressedEnergyButton);
        schema.Handler("OnPressedExpButton", this, &AdminPopup::OnPressedExpButton);
        schema.Handler("OnPressedScrollButton", this, &AdminPopup::OnPressedScrollButton);
        schema.Handler("OnPressedMergePartButton", this, &AdminPopup::OnPressedMergePartButton);
        schema.Handler("OnPressedRandomMergepartButton", this, &AdminPopup::OnPressedRandomMergepartButton);
    }

private:
    // Upper bounds for the random number that ends an id, so they have to agree with the ids the
    // item data holds.
    static constexpr int kScrollKinds = 6, kMergePartKinds = 12;

    void OnPressedGoldButton() { Grant(ItemUtil::GetItemId(ItemType::Gold), 500'000); }
    void OnPressedDiaButton() { Grant(ItemUtil::GetItemId(ItemType::Dia), 100); }
    void OnPressedEnergyButton() { Grant(ItemUtil::GetItemId(ItemType::Energy), 100); }
    void OnPressedExpButton() { Grant(ItemUtil::GetItemId(ItemType::Exp), 100); }
    // The kind is drawn once per press, so both scrolls are of the same kind.
    void OnPressedScrollButton() { Grant(fmt::format("item_scroll_{}", Random::Range(0, kScrollKinds)), 2); }
    void OnPressedMergePartButton() { Grant(fmt::format("item_mergePart_{}", Random::Range(0, kMergePartKinds)), 1); }
    // Nothing is drawn here: ten of one fixed id are added.
    void OnPressedRandomMergepartButton() { Grant("item_random_mergepart_3", 10); }

    // Every button ends here, so a change to how grants are stored needs no other edit.
    void Grant(const std::string& itemId, int count) { _items->AddItemValueAndUpdate(itemId, count); }

    Inject<ItemDataManager> _items;
};

WW_COMPONENT(AdminPopup);

}  // namespace ww
