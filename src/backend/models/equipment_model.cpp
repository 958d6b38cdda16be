/*
 * Stores the player's pieces as one column and derives the worn set from them. Each piece becomes
 * a JSON object when written and a new record when read. The worn set is not a column, so wearing
 * a piece means changing its flag in the list.
 */
#include "backend/models/equipment_model.h"

#include "backend/models/cells.h"

namespace ww {

template <>
struct Cell<EquipmentPtr> {
    // Rank and part are stored as numbers, so renumbering either enum would change the meaning of
    // rows already saved.
    static Json Write(const EquipmentPtr& info) {
        return {{"equipmentId", info->equipmentId},
                {"itemRank", static_cast<int>(info->itemRank)},
                {"part", static_cast<int>(info->part)},
                {"level", info->level},
                {"isEquipped", info->isEquipped}};
    }
    static EquipmentPtr Read(const Json& cell) {
        return MakeEquipment({BackEndExtensions::GetStringInObject(cell, "equipmentId", ""),
                              static_cast<ItemRank>(BackEndExtensions::GetIntInObject(cell, "itemRank", 0)),
                              static_cast<EquipmentParts>(BackEndExtensions::GetIntInObject(cell, "part", 0)),
                              BackEndExtensions::GetIntInObject(cell, "level", 1),
                              BackEndExtensions::GetBoolInObject(cell, "isEquipped", false)});
    }
};

OrderedMap<EquipmentParts, EquipmentPtr> EquipmentModel::EquippedEquipmentDic() const {
    using enum EquipmentParts;
    OrderedMap<EquipmentParts, EquipmentPtr> slots;
    // Filling all six slots first fixes their order, whatever the order of the list.
    for (const EquipmentParts part : {Weapon, Belt, Armor, Shoes, Necklace, Gloves})
        slots.Add(part, MakeEquipment({.part = part}));
    // If two pieces for one part are both marked, the later one in the list takes the slot.
    for (const EquipmentPtr& info : equipmentList)
        if (info->isEquipped) slots.Set(info->part, info);
    return slots;
}

std::vector<Column> EquipmentModel::Columns() {
    return {
        ColumnOf(EquipmentParam::equipmentList, equipmentList),
    };
}

}  // namespace ww
