#pragma once

#include <string>

#include "engine/core/enum.h"
#include "engine/core/ordered_map.h"

namespace ww {

WW_ENUM(ItemType, None, Gold, Exp, Dia, Energy, Equipment, Scroll, MergePart, Random, Daily, MissionPoint, AbilityPoint,
        Package, OneHourGold);

WW_ENUM(ItemRank, Common, Uncommon, Rare, Epic1, Epic2, Epic3, Unique1, Unique2, Unique3, Unique4, Legend);

WW_ENUM(EquipmentParts, Weapon, Armor, Necklace, Belt, Gloves, Shoes);

/// Amounts by item id.
using ItemCounts = OrderedMap<std::string, int>;

/// An entry of the item catalogue, or a reward on its way to the player.
struct ItemData {
    ItemType itemType = ItemType::None;
    std::string itemId;
    ItemRank itemRank = ItemRank::Common;
    int count = 1;

    bool operator==(const ItemData&) const = default;
};

/// A stock of something that equipment consumes.
struct EquipmentMaterial {
    int count = 0;

    bool operator==(const EquipmentMaterial&) const = default;
};

struct EquipmentScroll : EquipmentMaterial {
    /// The number in the scroll's id, which is not the part it upgrades. Stored rows and the scroll list rely on that.
    EquipmentParts part = EquipmentParts::Weapon;

    bool operator==(const EquipmentScroll&) const = default;
};

}  // namespace ww
