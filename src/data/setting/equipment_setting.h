#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/item/item_types.h"

namespace ww {

/// One design at one rank.
struct EquipmentData {
    /// The design's base id: "item_Weapon_2".
    std::string equipmentId;
    ItemRank itemRank = ItemRank::Common;
    EquipmentParts part = EquipmentParts::Weapon;
    /// Attack or health at level 1, and what each further level adds.
    int defaultValue = 0;
    int upgradeValue = 0;
};

struct EquipmentUpgradeCost {
    int goldCost = 0;
    int scrollCost = 0;
};

/// The equipment catalogue, and what levels cost.
struct EquipmentSetting {
    /// Takes an item id, "item_weapon_25"; throws for one that is not in the catalogue.
    const EquipmentData& GetEquipmentData(std::string_view index) const { return EquipmentDataDic.At(index); }

    OrderedMap<std::string, EquipmentData> EquipmentDataDic;
    /// The first is the cost of leaving level 1.
    std::vector<EquipmentUpgradeCost> EquipmentUpgradeCostList;
    OrderedMap<ItemRank, int> EquipmentMaxLevelDic;
};

}  // namespace ww
