/*
 * Supplies the grid with pooled cells and fills them from `_records`. `PreInit` must come first,
 * since the grid's requests go to the pool made there. `Show` then follows each change of the
 * selection.
 */
#include "lobby/equipment/equipment_lab_cell_scroll_view.h"

#include "backend/rules/equipment_manager.h"
#include "progression/equipment/merge_selection.h"

namespace ww {

WW_COMPONENT(EquipmentLabCellScrollView);

void EquipmentLabCellScrollView::Describe(Schema& schema) {
    schema.Field("cell", _cellPrefab);
}

void EquipmentLabCellScrollView::PreInit() {
    Get<RecyclingGrid>()->SetSource(this);
    _pool.emplace(_cellPrefab, PoolOptions{&Self(), "Piece"}, &EquipmentLabCell::PreInit);
}

void EquipmentLabCellScrollView::Show(const MergeSelection& selection) {
    const EquipmentPtr& main = selection.main;
    // `exchange` stores the new main piece and returns the old one. The same main piece keeps the
    // records; without one they are rebuilt each time, so a list shown after a merge reads the
    // equipment anew.
    const bool keepsOrder = std::exchange(_orderedFor, main) == main && main;
    if (!keepsOrder) {
        const auto order = main ? EquipmentSortType::Merge_Selected : EquipmentSortType::Merge;
        const auto mergeable = main ? std::unordered_set<EquipmentPtr>() : _rules->MergeablePieces();
        _records.clear();
        for (const EquipmentPtr& piece : _rules->GetSortedList(order, main, true))
            _records.push_back(
                {.equipmentInfo = piece, .isEquipped = piece->isEquipped, .canMerge = mergeable.contains(piece)});
    }
    // Runs for kept records too, as each material picked changes what else may be chosen.
    for (EquipmentLabCellInfo& record : _records) {
        record.isSelected = selection.Contains(record.equipmentInfo);
        record.canSelect = selection.Allows(record.equipmentInfo);
    }

    RecyclingGrid& grid = *Get<RecyclingGrid>();
    const int count = static_cast<int>(_records.size());
    keepsOrder ? grid.Reload(count) : grid.Refill(count);
}

}  // namespace ww
