#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "data/item/item_types.h"
#include "engine/core/math.h"

namespace ww {

/// The ids of currencies, scrolls and merge parts. What lies outside a table, and an id without its number, throws.
struct ItemUtil {
    /// Only the four currencies have an id of their own; `None` gives the empty text.
    static std::string GetItemId(ItemType type);

    static std::string GetEquipmentScrollId(EquipmentParts parts);
    static EquipmentScroll GetScrollData(std::string_view itemId, int count = 1);

    static std::string GetEquipmentMergePartId(EquipmentParts parts, ItemRank rank);
    static EquipmentParts GetMergePartPart(std::string_view itemId);

    /// Its value is attack; that of the other parts is health.
    static bool IsAttackPart(EquipmentParts part) {
        return part == EquipmentParts::Weapon || part == EquipmentParts::Necklace || part == EquipmentParts::Gloves;
    }

    /// The lowest rank of the same tier.
    static ItemRank GetEpicUniqueLowerRank(ItemRank rank);
    /// Takes a base id: "item_Weapon_5".
    static bool IsSEquipment(std::string_view equipmentId);

    /// The third field of an id: 25 for "item_weapon_25".
    static int GetIdNumber(std::string_view itemId);

    /// Adds to an amount that starts at 0; the sum saturates.
    template <class Key>
    static void ContainCheckAdd(OrderedMap<Key, int>& amounts, const std::type_identity_t<Key>& key, int amount) {
        int& total = amounts.GetOrAdd(key);
        total = ToInt(static_cast<double>(total) + amount);
    }
};

}  // namespace ww
