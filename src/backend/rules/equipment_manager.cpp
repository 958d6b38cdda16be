/*
 * Applies the level, rank-reset, equip and sorting rules to the player's pieces. Upgrades and
 * resets edit the shared piece in place, move gold, scrolls or merge parts through the item
 * manager, queue the equipment column and then fire an update signal. The preview methods compute
 * the same amounts without changing anything. Previews and refunds both draw on LevelCosts, and
 * everything about a rank reset draws on ResetParts, which keeps what is shown and what is granted
 * in agreement.
 */
#include "backend/rules/equipment_manager.h"

#include <algorithm>
#include <array>

#include "backend/items/item_data_manager.h"
#include "backend/models/consumable_model.h"
#include "backend/models/equipment_model.h"
#include "backend/online/back_end_log_manager.h"
#include "backend/rules/quest_manager.h"
#include "backend/signals.h"
#include "backend/tables/back_end_table_manager.h"
#include "data/item/item_util.h"
#include "data/item/string_extension.h"
#include "engine/text/number_text.h"
#include "engine/text/strings.h"

namespace ww {
namespace {

const std::string kGold = ItemUtil::GetItemId(ItemType::Gold);

/// The merge parts that a rank reset gives back; a count of 0 for the ranks that have no reset.
ItemData ResetParts(const EquipmentInfo& info) {
    using enum ItemRank;
    // A Unique4 piece gives back 3 parts and drops to the lowest rank of its tier. A rank that is
    // missing here gets a count of 0, which the callers read as "no reset".
    static const OrderedMap<ItemRank, int> counts = {{Epic2, 1}, {Epic3, 3}, {Unique2, 1}, {Unique3, 2}, {Unique4, 3}};
    return {ItemType::MergePart, ItemUtil::GetEquipmentMergePartId(info.part, info.itemRank),
            ItemUtil::GetEpicUniqueLowerRank(info.itemRank), counts.ValueOr(info.itemRank)};
}

/// Lower keys come first.
using SortKey = std::array<int, 7>;

SortKey KeyOfPiece(EquipmentSortType type, const EquipmentInfo& info) {
    // Rank and level are negated so that an ascending sort puts the highest first: level 12
    // becomes -12 and precedes level 3 with -3.
    const int rank = -static_cast<int>(info.itemRank), level = -info.level, part = static_cast<int>(info.part);
    const int number = ItemUtil::GetIdNumber(info.equipmentId);
    // The three leading zeros are slots that GetSortedList fills for the merge orders, where they
    // outweigh everything after them.
    switch (type) {
        case EquipmentSortType::Rank:
            return {0, 0, 0, rank, part, level, number};
        case EquipmentSortType::Level:
            return {0, 0, 0, level, rank, part, number};
        case EquipmentSortType::Parts:
            return {0, 0, 0, part, rank, level, number};
        default:
            return {0, 0, 0, rank, level, part, number};
    }
}

}  // namespace

int EquipmentManager::GetValue(const EquipmentInfo& info) const {
    return GetValue(_setting->GetEquipmentData(info.ItemId()), info.level);
}

int EquipmentManager::GetValue(const EquipmentData& data, int level) {
    // Level 1 is the base value: with a default of 10 and an upgrade of 3, level 4 gives 10 + 3 *
    // 3 = 19.
    return data.defaultValue + data.upgradeValue * (level - 1);
}

bool EquipmentManager::IsCanEquipmentUpgrade(const EquipmentInfo& info) const {
    // Entry level - 1 of the cost list is the price of leaving that level. The bound has to be
    // tested before Shortage, which reads the list with at() and would throw past its end.
    return info.level <= std::ssize(_setting->EquipmentUpgradeCostList) &&
           info.level < _setting->EquipmentMaxLevelDic.At(info.itemRank) && !Shortage(info);
}

const char* EquipmentManager::Shortage(const EquipmentInfo& info) const {
    const EquipmentUpgradeCost& cost = _setting->EquipmentUpgradeCostList.at(info.level - 1);
    const EquipmentScroll* scrolls = _consumable->equipmentScrollDic.Find(ItemUtil::GetEquipmentScrollId(info.part));
    // A missing scroll entry counts as having no scrolls, and the scroll message is then chosen
    // even if gold is lacking too.
    if (scrolls && _consumable->gold.Value() < cost.goldCost) return "system_NotEnoughGold";
    return !scrolls || scrolls->count < cost.scrollCost ? "system_NotEnoughScroll" : nullptr;
}

bool EquipmentManager::EquipmentUpgrade(const EquipmentPtr& info) {
    if (const char* shortage = Shortage(*info)) {
        _signals->Fire(SystemSignal{shortage});
        return false;
    }
    // Read before the level rises, since the index depends on it: going from level 3 to 4 pays
    // entry 2.
    const EquipmentUpgradeCost cost = _setting->EquipmentUpgradeCostList.at(info->level - 1);
    ++info->level;
    _items->SubItemValue(kGold, cost.goldCost);
    _items->SubItemValue(ItemUtil::GetEquipmentScrollId(info->part), cost.scrollCost);
    _quests->AddDailyQuestValue(DailyQuestType::UpgradeEquipment, 1, false);
    QueueEquipment();
    _signals->Fire<EquipmentUpdateSignal>();
    return true;
}

bool EquipmentManager::EquipmentBatchUpgrade(const EquipmentPtr& info) {
    // A subscriber may reassign the pointer that `info` refers to.
    const EquipmentPtr piece = info;  // NOLINT(performance-unnecessary-copy-initialization): held on purpose
    // The loop below pays one level per pass and fires an update signal each time. It ends at the
    // rank's cap, at the end of the cost list or when gold or scrolls run short.
    const int before = piece->level;
    while (IsCanEquipmentUpgrade(*piece)) EquipmentUpgrade(piece);
    return piece->level > before;
}

ItemCounts EquipmentManager::LevelCosts(const EquipmentInfo& info) const {
    EquipmentUpgradeCost total;
    // Sums the steps already paid: a level 4 piece adds entries 0, 1 and 2.
    for (int level = 1; level < info.level; ++level) {
        const EquipmentUpgradeCost& cost = _setting->EquipmentUpgradeCostList.at(level - 1);
        total.goldCost += cost.goldCost;
        total.scrollCost += cost.scrollCost;
    }
    return {{kGold, total.goldCost}, {ItemUtil::GetEquipmentScrollId(info.part), total.scrollCost}};
}

ItemCounts EquipmentManager::RefundLevels(EquipmentInfo& info, ItemCounts granted) {
    if (info.level < 2) return granted;
    // The costs must be taken before the level drops to 1, as LevelCosts would then sum nothing.
    const ItemCounts costs = LevelCosts(info);
    info.level = 1;
    return _items->AddItemValues(costs, std::move(granted));
}

ItemCounts EquipmentManager::EquipmentLevelDown(const EquipmentPtr& info) {
    if (info->level < 2) return {};
    ItemCounts result = RefundLevels(*info);
    // This only lists the piece in the result; it is not granted again, because the owned piece
    // was changed in place.
    result.Add(info->ItemId(), 1);
    QueueEquipment();
    _signals->Fire(EquipmentUpdateSignal{EquipmentUpdateType::Reset, true});
    return result;
}

std::vector<ItemData> EquipmentManager::GetLevelDownResult(const EquipmentInfo& info, bool isDowngrade) const {
    std::vector<ItemData> result;
    // For a downgrade the caller has already listed the piece at its new rank, so it is left out
    // here.
    if (!isDowngrade) result.push_back(_items->GetItemData(info.ItemId()));
    for (const auto& [itemId, count] : LevelCosts(info)) result.emplace_back(_items->GetItemData(itemId)).count = count;
    return result;
}

ItemCounts EquipmentManager::EquipmentDowngrade(const EquipmentPtr& info) {
    // Taken before the rank changes, since the part id, the count and the target rank all derive
    // from the present rank.
    const ItemData parts = ResetParts(*info);
    if (parts.count == 0) return {};
    _items->AddItemValue(parts, parts.count);
    info->itemRank = parts.itemRank;
    // The piece and its parts are passed in so that the gold and scrolls join the same counts; at
    // level 1 they come back unchanged.
    ItemCounts result = RefundLevels(*info, {{info->ItemId(), 1}, {parts.itemId, parts.count}});
    QueueEquipment();
    _signals->Fire(EquipmentUpdateSignal{EquipmentUpdateType::Reset, true});
    return result;
}

bool EquipmentManager::CanDowngrade(const EquipmentInfo& info) {
    return ResetParts(info).count > 0;
}

std::vector<ItemData> EquipmentManager::GetDowngradeResult(const EquipmentInfo& info) const {
    const ItemData parts = ResetParts(info);
    if (parts.count == 0) Fail("the rank {} cannot be reset", ToString(info.itemRank));
    std::vector<ItemData> result = {
        _items->GetItemData(StringExtension::GetEquipmentItemId(info.equipmentId, parts.itemRank)), parts};
    if (info.level > 1) std::ranges::copy(GetLevelDownResult(info, true), std::back_inserter(result));
    return result;
}

void EquipmentManager::Equip(const EquipmentPtr& info) {
    // Remembered before the loop, which clears the flag of this piece too when it is owned.
    // Reading the flag afterwards would put a worn piece straight back on.
    const bool putOn = !info->isEquipped;
    for (const EquipmentPtr& owned : _equipment->equipmentList)
        if (owned->part == info->part) owned->isEquipped = false;
    info->isEquipped = putOn;
    _log->Log_Equip(*info, putOn);
    QueueEquipment();
    _signals->Fire(EquipmentUpdateSignal{EquipmentUpdateType::None, true});
}

std::vector<EquipmentPtr> EquipmentManager::GetSortedList(EquipmentSortType type, const EquipmentPtr& info,
                                                          bool includeEquipped) const {
    if (!IsDefined(type)) Fail("type: {} is no order", ToString(type));
    const bool forMain = type == EquipmentSortType::Merge_Selected;
    const bool forLab = forMain || type == EquipmentSortType::Merge;
    if (forMain && !info) Fail("no main piece is chosen");
    std::vector<EquipmentPtr> pieces = _equipment->equipmentList;
    // Merge parts are stored as counts, so they are turned into pieces here to be offered next to
    // the owned ones.
    if (forMain) std::ranges::copy(_consumable->GetMergePartToEquipmentInfo(), std::back_inserter(pieces));
    std::erase_if(pieces, [&](const EquipmentPtr& piece) {
        return (piece->isEquipped && !includeEquipped) || (forLab && piece->itemRank == ItemRank::Legend) ||
               (forMain && piece->part != info->part);
    });

    // Worked out once for the whole list, because each call walks all owned pieces twice.
    const auto mergeable = type == EquipmentSortType::Merge ? MergeablePieces() : std::unordered_set<EquipmentPtr>();
    std::vector<std::pair<SortKey, EquipmentPtr>> keyed;
    for (const EquipmentPtr& piece : pieces) {
        SortKey key = KeyOfPiece(type, *piece);
        if (forMain) {
            const MergeMaterial material = GetMergeMaterial(*info);
            // A 0 sorts ahead of a 1, so usable materials lead, while the main piece itself and
            // whatever does not match follow. The next two slots favour the needed rank and then
            // merge parts over owned pieces.
            key[0] = piece == info || !material.Matches(*piece);
            key[1] = piece->itemRank != material.pattern.itemRank;
            key[2] = !piece->IsMergePart();
        } else if (forLab) {
            key[0] = !mergeable.contains(piece);
        }
        keyed.emplace_back(key, piece);
    }
    // Stable, so pieces with equal keys keep the order of the owned list.
    std::ranges::stable_sort(keyed, {}, [](const auto& entry) { return entry.first; });
    // There is one keyed entry for each piece, so writing back over the vector fills it exactly.
    std::ranges::transform(keyed, pieces.begin(), [](const auto& entry) { return entry.second; });
    return pieces;
}

void EquipmentManager::AddEquipment(const ItemData& itemData) {
    _equipment->equipmentList.push_back(ItemDataToEquipmentInfo(itemData));
}

EquipmentPtr EquipmentManager::ItemDataToEquipmentInfo(const std::string& itemId) const {
    const EquipmentData& data = _setting->GetEquipmentData(itemId);
    return MakeEquipment({data.equipmentId, data.itemRank, data.part, 1});
}

int EquipmentManager::EquipmentIdToEquipmentNum(const EquipmentInfo& info) {
    const std::vector<std::string> fields = Split(info.equipmentId, "_");
    const auto design = fields.size() < 3 ? std::nullopt : TryParseInt(fields[2]);
    // With a part value of 2 and a third id field of 5 the key is 2 * 100 + 5 + 101 = 306.
    return design ? static_cast<int>(info.part) * 100 + *design + 101 : -1;
}

void EquipmentManager::QueueEquipment() {
    _tables->QueueColumns(TableNames::equipment, {EquipmentParam::equipmentList});
}

}  // namespace ww
