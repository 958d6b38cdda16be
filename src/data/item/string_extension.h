#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/item/item_types.h"
#include "engine/core/date_time.h"
#include "engine/core/math.h"

namespace ww {

/// Reads item ids, and dresses texts. An equipment design has a base id, "item_Weapon_2", and one item id per rank,
/// "item_weapon_25", whose number is design x 11 + rank.
struct StringExtension {
    /// `None` for an id that names no type.
    static ItemType GetItemType(std::string_view itemId);
    /// The player table that stores this type; throws for the types that are never stored.
    static std::string GetTableName(ItemType itemType);
    static std::string GetEquipmentItemId(std::string_view equipmentId, ItemRank rank);
    static std::string GetEquipmentId(std::string_view itemId);

    /// Throws for the empty text.
    static std::string GetForefrontToLower(std::string_view str);

    /// Transparent black for a text that is no colour.
    static Color ToColor(std::string_view htmlCode);
    /// "#RRGGBBAA".
    static std::string ToHtmlString(Color color);
    static std::string SetMarkUpColor(std::string_view str, Color color);
    static std::string SetMarkUpColor(std::string_view str, std::string_view htmlColor);
    static std::string SetMarkUpSize(std::string_view str, int size);
    static std::string ReplaceXX(std::string_view xxString, int intValue);
    static std::string ReplaceXX(std::string_view xxString, std::string_view strValue);

    /// In UTC. Only a missing text gives `defaultValue`; one that is no date gives the minimum.
    static DateTime ToDateTime(std::optional<std::string_view> str, DateTime defaultValue = {});
};

}  // namespace ww
