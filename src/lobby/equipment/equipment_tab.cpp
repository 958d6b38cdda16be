/*
 * Draws the worn pieces, the stocks, the list of spare pieces and the resulting stats. UpdateTab
 * redraws all of it, on Init and on each EquipmentUpdateSignal, while the sort button renews only
 * the list. The grid fetches its cells from this class: TakeCell and ReturnCell go through
 * `_pool`, and FillCell reads `_equipmentInfoList` by index. PreInit has to run first, since it
 * creates the pool and makes the tab the grid's source.
 */
#include "lobby/equipment/equipment_tab.h"

#include "backend/models/consumable_model.h"
#include "backend/models/equipment_model.h"
#include "backend/models/upgrade_model.h"
#include "backend/signals.h"
#include "data/item/item_util.h"
#include "data/media/sprite_loader.h"
#include "engine/text/localized_text.h"
#include "engine/ui/layout.h"
#include "lobby/equipment/equipment_lab_popup.h"
#include "lobby/equipment/equipment_popup.h"
#include "lobby/equipment/equipped_area.h"
#include "lobby/widgets/item_row.h"
#include "progression/equipment/stat_preview.h"
#include "progression/widgets/equipment_cell.h"

namespace ww {
namespace {

/// `Rank`, `Level` and `Parts`; the other orders are the lab's.
constexpr int kOrders = 3;

// Scrolls with a count of zero are left out. The rest are ordered by part, and the stable sort
// keeps the stock's order within a part.
ItemList ScrollsOf(const ConsumableModel& stock) {
    ItemList scrolls;
    for (const auto& [itemId, scroll] : stock.equipmentScrollDic)
        if (scroll.count > 0) scrolls.push_back({itemId, scroll.count});
    std::ranges::stable_sort(scrolls, {},
                             [&](const auto& entry) { return stock.equipmentScrollDic.At(entry.first).part; });
    return scrolls;
}

// The order comes from the loops: by part, and within a part Unique1 before Epic1. Other ranks are
// not listed. A part with no Unique1 and two Epic1 gives a single entry with a count of 2.
ItemList MergePartsOf(const ConsumableModel& stock) {
    ItemList parts;
    for (int number = 0; number < EnumCount<EquipmentParts>(); ++number) {
        const auto part = static_cast<EquipmentParts>(number);
        for (const ItemRank rank : {ItemRank::Unique1, ItemRank::Epic1})
            if (const int count = stock.equipmentMergePartsDic.ValueOr({part, rank}); count > 0)
                parts.push_back({ItemUtil::GetEquipmentMergePartId(part, rank), count});
    }
    return parts;
}

// The heading and its row appear and vanish together, so an empty stock leaves no lone title.
void ShowStock(ItemRow& row, Object& title, const ItemList& items) {
    title.SetActive(!items.empty());
    row.Self().SetActive(!items.empty());
    row.Show(items);
}

}  // namespace

WW_COMPONENT(EquipmentTab);

void EquipmentTab::Describe(Schema& schema) {
    MainSceneTab::Describe(schema);
    schema.Field("equippedArea", _equippedArea);
    schema.Field("stockArea", _stockArea);
    schema.Field("scrollArea", _scrollArea);
    schema.Field("mergePartArea", _mergePartArea);
    schema.Field("scrollTitle", _scrollTitle);
    schema.Field("mergePartTitle", _mergePartTitle);
    schema.Field("piecesTitle", _piecesTitle);
    schema.Field("emptyText", _emptyText);
    schema.Field("sortText", _sortText);
    schema.Field("attackText", _attackText);
    schema.Field("healthText", _healthText);
    schema.Field("list", _list);
    schema.Field("cell", _cellPrefab);
    schema.Handler("OnPressedSortButton", this, &EquipmentTab::OnPressedSortButton);
    schema.Handler("OnPressedLabButton", this, &EquipmentTab::OnPressedLabButton);
}

void EquipmentTab::PreInit() {
    MainSceneTab::PreInit();
    _equippedArea->PreInit();
    _list->SetSource(this);
    _pool.emplace(_cellPrefab, PoolOptions{&_list->Self(), "Piece"},
                  [this](EquipmentCell& cell) { cell.InitCell(&*_signals, *_spriteLoader); });
    // `isRefresh` comes from the sender, who thereby decides whether the player keeps the place in
    // the list.
    _signals->Subscribe<EquipmentUpdateSignal>(
        this, [this](const EquipmentUpdateSignal& signal) { UpdateTab(signal.isRefresh); });
    _signals->Subscribe<OnPressedEquipmentCell>(
        this, [this](const OnPressedEquipmentCell& signal) { _popups->ShowPopup<EquipmentPopup>().Init(signal.info); });
}

void EquipmentTab::Init() {
    MainSceneTab::Init();
    _sortText->SetEntry(std::string(ToString(_sortIndex)));
    UpdateTab(true);
}

// The order matters: the list begins below the stocks, so these must be up to date before
// UpdateEquipList measures them. The test for the empty text reads `_equipmentInfoList`, which
// UpdateEquipList has just renewed.
void EquipmentTab::UpdateTab(bool isRefresh) {
    _equippedArea->UpdateArea();
    UpdateStocks();
    UpdateEquipList(isRefresh);
    _emptyText->SetActive(_equipmentInfoList.empty() && _consumable->equipmentScrollDic.Empty() &&
                          _consumable->equipmentMergePartsDic.Empty());
    UpdateSpec();
}

void EquipmentTab::OnPressedSortButton() {
    // Steps through the first three orders and back: 0, 1, 2, then (2 + 1) % 3 = 0.
    _sortIndex = static_cast<EquipmentSortType>((static_cast<int>(_sortIndex) + 1) % kOrders);
    _sortText->SetEntry(std::string(ToString(_sortIndex)));
    UpdateEquipList(true);
}

void EquipmentTab::OnPressedLabButton() {
    _popups->ShowPopup<EquipmentLabPopup>();
}

void EquipmentTab::UpdateStocks() {
    ShowStock(*_scrollArea, *_scrollTitle, ScrollsOf(*_consumable));
    ShowStock(*_mergePartArea, *_mergePartTitle, MergePartsOf(*_consumable));
}

void EquipmentTab::UpdateEquipList(bool isRefresh) {
    _equipmentInfoList = _rules->GetSortedList(_sortIndex, nullptr, false);
    _piecesTitle->SetActive(!_equipmentInfoList.empty());
    // The rebuild must come after rows and headings were shown or hidden and before the height is
    // read; otherwise the list would start at the height of the former layout.
    Layout::Rebuild(*_stockArea);
    _list->leading = _stockArea->Height();
    const int count = static_cast<int>(_equipmentInfoList.size());
    // `_equipmentInfoList` is already replaced at this point, so the count given to the grid
    // matches what FillCell will read.
    isRefresh ? _list->Refill(count) : _list->Reload(count);
}

void EquipmentTab::UpdateSpec() {
    const StatPreview stats = StatPreview::Of(*_equipment, *_upgrades, *_rules);
    _attackText->SetText(std::to_string(stats.attack));
    _healthText->SetText(std::to_string(stats.health));
}

// Needs the pool from PreInit. The cell still has the content of its last use until FillCell is
// called for it.
Object& EquipmentTab::TakeCell() {
    return _pool->Pop().Self();
}

// The object must carry an EquipmentCell, as those from TakeCell do.
void EquipmentTab::ReturnCell(Object& cell) {
    _pool->Push(*cell.Get<EquipmentCell>());
}

void EquipmentTab::FillCell(Object& cell, int index) {
    cell.Get<EquipmentCell>()->UpdateCell(_equipmentInfoList.at(index));
}

}  // namespace ww
