#pragma once

#include <optional>

#include "engine/ui/recycling_grid.h"
#include "foundation/patterns/ui_object_pool.h"
#include "lobby/equipment/equipment_lab_cell.h"

namespace ww {

class EquipmentManager;
struct MergeSelection;

/// The lab's list, in the `RecyclingGrid` of its object: all that can be raised, or what the main piece can use.
class EquipmentLabCellScrollView final : public Component, public CellSource {
public:
    void Describe(Schema& schema) override;

    void PreInit();
    /// The order is settled when the main piece is chosen, so nothing moves while its materials are picked.
    void Show(const MergeSelection& selection);

    Object& TakeCell() override { return _pool->Pop().Self(); }
    void ReturnCell(Object& cell) override { _pool->Push(*cell.Get<EquipmentLabCell>()); }
    void FillCell(Object& cell, int index) override { cell.Get<EquipmentLabCell>()->UpdateCell(_records.at(index)); }

private:
    Prefab _cellPrefab;
    Inject<EquipmentManager> _rules;

    std::optional<UiObjectPool<EquipmentLabCell>> _pool;
    std::vector<EquipmentLabCellInfo> _records;
    /// The main piece that the records are ordered for.
    EquipmentPtr _orderedFor;
};

}  // namespace ww
