#pragma once

#include "backend/models/equipment_info.h"
#include "backend/models/param_base.h"

namespace ww {

struct EquipmentParam {
    static constexpr const char* equipmentList = "equipmentList";
};

/// The table "equipment": every piece that the player owns.
class EquipmentModel final : public ParamBase {
public:
    void ReAllocProperties() override { *this = EquipmentModel(); }

    /// The piece worn on each part, in the order Weapon, Belt, Armor, Shoes, Necklace, Gloves; an empty record where
    /// there is none. It is derived from the list at each call, so it cannot go stale.
    OrderedMap<EquipmentParts, EquipmentPtr> EquippedEquipmentDic() const;

    /// In the order of acquisition.
    std::vector<EquipmentPtr> equipmentList;

protected:
    std::vector<Column> Columns() override;
};

}  // namespace ww
