/*
 * Translates between item ids, item types, equipment base ids and table names, and wraps texts in
 * size and colour tags. GetEquipmentItemId packs design and rank into one number, and
 * GetEquipmentId takes the design out again and drops the rank. Letter case and colours are left
 * to the shared extensions. The functions keep no state.
 */
#include "data/item/string_extension.h"

#include "data/config/names.h"
#include "data/item/item_util.h"
#include "engine/text/strings.h"
#include "foundation/utils/value_extensions.h"

namespace ww {

ItemType StringExtension::GetItemType(std::string_view itemId) {
    const auto fields = Split(itemId, "_");
    if (fields.size() < 2) return ItemType::None;
    const std::string kind = StringExtensions::GetForefrontToUpper(fields[1]);
    // An equipment id carries its part and not the word Equipment, so the parts are compared
    // before the type names. "item_weapon_25" becomes "Weapon" and matches here, while
    // "item_mergePart_3" becomes "MergePart" and is parsed as a type below.
    for (const EquipmentParts part : EnumValues<EquipmentParts>())
        if (kind == ToString(part)) return ItemType::Equipment;
    return TryParseEnum<ItemType>(kind).value_or(ItemType::None);
}

std::string StringExtension::GetTableName(ItemType itemType) {
    switch (itemType) {
        // Experience lives in the player's own row, unlike the other currencies, which are
        // consumables.
        case ItemType::Exp:
            return TableNames::player;
        case ItemType::Equipment:
            return TableNames::equipment;
        case ItemType::Daily:
            return TableNames::daily;
        case ItemType::Gold:
        case ItemType::Dia:
        case ItemType::Energy:
        case ItemType::Scroll:
        case ItemType::MergePart:
        case ItemType::AbilityPoint:
            return TableNames::consumable;
        // None, Random, MissionPoint, Package and OneHourGold end up here. A new item type does
        // too, until it is given a table above.
        default:
            Fail("itemType is out of range: no table stores {}", ToString(itemType));
    }
}

std::string StringExtension::GetEquipmentItemId(std::string_view equipmentId, ItemRank rank) {
    // The wider type keeps the product with the rank count from overflowing. GetIdNumber also
    // proves that there are three fields, which makes the index 1 below valid. "item_Weapon_2" at
    // Epic1, rank 3, gives 2 x 11 + 3 = 25.
    const int64_t design = ItemUtil::GetIdNumber(equipmentId);
    const auto part = ParseEnum<EquipmentParts>(Split(equipmentId, "_")[1]);
    return fmt::format("item_{}_{}", GetForefrontToLower(ToString(part)),
                       design * EnumCount<ItemRank>() + static_cast<int>(rank));
}

std::string StringExtension::GetEquipmentId(std::string_view itemId) {
    // Integer division drops the rank: 25 / 11 = 2, so "item_weapon_25" leads back to
    // "item_Weapon_2".
    const int design = ItemUtil::GetIdNumber(itemId) / EnumCount<ItemRank>();
    const auto part = ParseEnum<EquipmentParts>(StringExtensions::GetForefrontToUpper(Split(itemId, "_")[1]));
    return fmt::format("item_{}_{}", ToString(part), design);
}

std::string StringExtension::GetForefrontToLower(std::string_view str) {
    return StringExtensions::GetForefrontToLower(str);
}

Color StringExtension::ToColor(std::string_view htmlCode) {
    return ColorExtensions::ToColor(htmlCode);
}

std::string StringExtension::ToHtmlString(Color color) {
    return ColorExtensions::ToHtmlString(color);
}

std::string StringExtension::SetMarkUpColor(std::string_view str, Color color) {
    return SetMarkUpColor(str, ToHtmlString(color));
}

std::string StringExtension::SetMarkUpColor(std::string_view str, std::string_view htmlColor) {
    return fmt::format("<color={}>{}</color>", htmlColor, str);
}

std::string StringExtension::SetMarkUpSize(std::string_view str, int size) {
    return fmt::format("<size={0}>{1}</size>", size, str);
}

std::string StringExtension::ReplaceXX(std::string_view xxString, int intValue) {
    return ReplaceXX(xxString, std::to_string(intValue));
}

std::string StringExtension::ReplaceXX(std::string_view xxString, std::string_view strValue) {
    return Replace(xxString, "XX", strValue);
}

DateTime StringExtension::ToDateTime(std::optional<std::string_view> str, DateTime defaultValue) {
    return str ? DateTime::TryParse(*str).value_or(DateTime::Min()) : defaultValue;
}

}  // namespace ww
