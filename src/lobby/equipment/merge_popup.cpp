/*
 * Lists the items it is given, highest rank first, and pops them in one after another. SetData
 * fills the list, and Show then makes it visible and starts the motion.
 */
#include "lobby/equipment/merge_popup.h"

#include "backend/signals.h"
#include "data/setting/item_setting.h"
#include "lobby/widgets/quick_generate_scroll_view.h"

namespace ww {
namespace {

constexpr float kPopInterval = 0.2f;

}  // namespace

WW_COMPONENT(MergePopup);

void MergePopup::Describe(Schema& schema) {
    schema.Field("quickGenerateScrollView", _quickGenerateScrollView);
    schema.Handler("OnPressedBackButton", this, &MergePopup::OnPressedBackButton);
}

void MergePopup::PreInit() {
    _quickGenerateScrollView->PreInit();
}

void MergePopup::SetData(const ItemCounts& items) {
    std::vector<std::pair<std::string, int>> entries(items.begin(), items.end());
    // `std::greater` puts higher ranks first, and items of equal rank keep the order they came in.
    // The result is added to a new ItemCounts entry by entry, in the sorted order.
    std::ranges::stable_sort(entries, std::greater(),
                             [this](const auto& entry) { return _itemSetting->GetItemData(entry.first).itemRank; });
    ItemCounts sorted;
    for (const auto& [itemId, count] : entries) sorted.Add(itemId, count);
    _quickGenerateScrollView->Init(std::move(sorted));
}

void MergePopup::Show() {
    Self().SetActive(true);
    _quickGenerateScrollView->PopIn(kPopInterval);
}

void MergePopup::OnPressedBackButton() {
    _signals->Fire(ClickProtectSignal{false});
    Self().SetActive(false);
}

}  // namespace ww
