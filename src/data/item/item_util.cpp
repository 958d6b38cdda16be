/*
 * Composes item ids from types, parts and ranks, and reads parts and designs back out of them. The
 * reading functions all go through GetIdNumber, which throws when the third field is missing or no
 * number. Nothing here keeps state.
 */
#include "data/item/item_util.h"

#include <array>

#include "engine/text/number_text.h"
#include "engine/text/strings.h"

namespace ww {
namespace {

/// The scroll that upgrades each part, in part order.
constexpr std::array kScrollOfPart = {0, 2, 4, 1, 5, 3};

// Designs count from 0, so 0 to 4 are ordinary and IsSEquipment accepts 5 and up.
constexpr int kLastOrdinaryDesign = 4;

}  // namespace

std::string ItemUtil::GetItemId(ItemType type) {
    switch (type) {
        case ItemType::None:
            return "";
        case ItemType::Gold:
        case ItemType::Exp:
        case ItemType::Dia:
        case ItemType::Energy:
            return "item_" + ToLower(ToString(type));
        default:
            Fail("type is out of range: {} has no item id", ToString(type));
    }
}

std::string ItemUtil::GetEquipmentScrollId(EquipmentParts parts) {
    // The part indexes the table below, so a value outside the enum has to stop here. Armor, part
    // 1, gives "item_scroll_2".
    if (!IsDefined(parts)) Fail("parts is out of range: {}", ToString(parts));
    return fmt::format("item_scroll_{}", kScrollOfPart[static_cast<int>(parts)]);
}

EquipmentScroll ItemUtil::GetScrollData(std::string_view itemId, int count) {
    return {{count}, GetMergePartPart(itemId)};
}

std::string ItemUtil::GetEquipmentMergePartId(EquipmentParts parts, ItemRank rank) {
    // Merge parts are numbered in two runs of six: 0 to 5 below Unique1, 6 to 11 from there on.
    // Gloves, part 4, give 4 or 10.
    const int first = rank < ItemRank::Unique1 ? 0 : EnumCount<EquipmentParts>();
    return fmt::format("item_mergePart_{}", first + static_cast<int>(parts));
}

EquipmentParts ItemUtil::GetMergePartPart(std::string_view itemId) {
    // The remainder folds both runs onto the same parts: 4 and 10 are both Gloves. A negative
    // number is raised to 0 first, as its remainder could fall outside the enum.
    return static_cast<EquipmentParts>(std::max(GetIdNumber(itemId), 0) % EnumCount<EquipmentParts>());
}

ItemRank ItemUtil::GetEpicUniqueLowerRank(ItemRank rank) {
    if (!IsDefined(rank)) Fail("rank is out of range: {}", ToString(rank));
    // Ranks below Epic1, and Legend, stand for themselves. Epic3 becomes Epic1, and Unique4
    // becomes Unique1.
    if (rank < ItemRank::Epic1 || rank == ItemRank::Legend) return rank;
    return rank < ItemRank::Unique1 ? ItemRank::Epic1 : ItemRank::Unique1;
}

bool ItemUtil::IsSEquipment(std::string_view equipmentId) {
    return GetIdNumber(equipmentId) > kLastOrdinaryDesign;
}

int ItemUtil::GetIdNumber(std::string_view itemId) {
    const auto fields = Split(itemId, "_");
    const auto number = fields.size() > 2 ? TryParseInt(fields[2]) : std::nullopt;
    if (!number) Fail("the item id '{}' has no number", itemId);
    return *number;
}

}  // namespace ww
