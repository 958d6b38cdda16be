/*
 * Applies item grants and costs to the player's models at once and gathers the names of the
 * changed columns for a later write. Item amounts go through Grant, which picks the model field by
 * item type and returns the column it touched; Remember then files that column under its table.
 * Random and gold boxes are first turned into concrete items. Packages wait in a queue until
 * OpenPackage hands them to the store. Remembered columns are handed on by UpdateTable or
 * QueueTables, so a run of calls should finish with one of them.
 */
#include "backend/items/item_data_manager.h"

#include <algorithm>
#include <utility>

#include "backend/models/consumable_model.h"
#include "backend/models/daily_model.h"
#include "backend/models/equipment_model.h"
#include "backend/models/player_model.h"
#include "backend/rules/equipment_manager.h"
#include "backend/rules/item_generator_manager.h"
#include "backend/rules/quest_manager.h"
#include "backend/tables/back_end_table_manager.h"
#include "data/item/item_util.h"
#include "data/setting/equipment_setting.h"
#include "data/setting/item_setting.h"
#include "engine/core/random.h"
#include "engine/text/strings.h"

namespace ww {
namespace {

constexpr int kMinutesInGoldBox = 60;

/// Saturates, so that a fortune cannot turn into a debt.
void Add(Observable<int>& stock, int amount) {
    // The sum is taken in double because two large ints could overflow: 2147483000 plus 1000 gives
    // 2147484000, which ToInt then holds at the int limit of 2147483647.
    stock = ToInt(static_cast<double>(stock.Value()) + amount);
}

void Count(ItemCounts* results, const std::string& itemId, int count) {
    if (results) ItemUtil::ContainCheckAdd(*results, itemId, count);
}

// The upper bound is exclusive, so the result can be cast to EquipmentParts or used as a scroll
// number.
int RandomPartNumber() {
    return Random::Range(0, EnumCount<EquipmentParts>());
}

}  // namespace

// A reload drops both the remembered columns and the unopened packages, so nothing gathered before
// it is written or opened afterwards.
void ItemDataManager::Initialize() {
    _tables->OnReload.Subscribe(this, [this] {
        _pendingColumns.Clear();
        _packageQueue.clear();
    });
}

void ItemDataManager::AddItemValue(const ItemData& item, double addValue, bool willAddList) {
    const int count = ToInt(addValue);
    if (item.itemType == ItemType::Package) {
        // The clamp matters because insert takes an unsigned count: -1 would become a huge number.
        // A negative amount therefore queues nothing, and a package cannot be taken back this way.
        _packageQueue.insert(_packageQueue.end(), std::max(count, 0), item.itemId);
        return;
    }
    const ChangedColumn column = Grant(item, count, nullptr);
    if (willAddList) Remember(column);
}

void ItemDataManager::AddItemValue(const std::string& itemId, double addValue, bool willAddList) {
    AddItemValue(GetItemData(itemId), addValue, willAddList);
}

void ItemDataManager::SubItemValue(const ItemData& item, double addValue, bool willAdd) {
    AddItemValue(item, -addValue, willAdd);
}

void ItemDataManager::SubItemValue(const std::string& itemId, double addValue, bool willAdd) {
    AddItemValue(itemId, -addValue, willAdd);
    if (itemId == ItemUtil::GetItemId(ItemType::Dia))
        _quests->AddAchievementValue(AchievementType::UseDia, ToInt(addValue), false);
}

void ItemDataManager::AddItemValueAndUpdate(const std::string& itemId, double addValue) {
    AddItemValue(itemId, addValue);
    UpdateTable(false);
}

void ItemDataManager::SubItemValueAndUpdate(const std::string& itemId, double addValue) {
    AddItemValueAndUpdate(itemId, -addValue);
}

// The tally is a by-value copy, so the caller's own dictionary is untouched and new amounts add to
// what it held. Two gold boxes worth 500 each appear in it as 1000 gold, not as two boxes.
ItemCounts ItemDataManager::AddItemValues(const ItemCounts& items, ItemCounts returnDic) {
    for (const auto& [itemId, count] : items) Remember(Grant(GetItemData(itemId), count, &returnDic));
    return returnDic;
}

ItemDataManager::ChangedColumn ItemDataManager::Grant(const ItemData& item, int count, ItemCounts* results) {
    if (item.itemType == ItemType::Random) return GrantRandom(item, count, results);
    if (item.itemType == ItemType::OneHourGold) {
        const double perBox = _generator->GetRewardCount(GenerateRewardType::Gold, kMinutesInGoldBox, true);
        // Multiplied before it is cut, so fractions add up: 10.5 a box gives 31 for three boxes,
        // not 30. The inner call tallies the gold, which is why this branch returns before Count.
        return Grant(GetItemData(ItemUtil::GetItemId(ItemType::Gold)), ToInt(perBox * count), results);
    }
    Count(results, item.itemId, count);
    switch (item.itemType) {
        case ItemType::Gold:
            Add(_consumable->gold, count);
            return {TableNames::consumable, ConsumableParam::gold};
        case ItemType::Exp:
            Add(_player->exp, count);
            return {TableNames::player, PlayerParam::exp};
        case ItemType::Dia:
            Add(_consumable->dia, count);
            return {TableNames::consumable, ConsumableParam::dia};
        case ItemType::Energy:
            Add(_consumable->energy, count);
            return {TableNames::consumable, ConsumableParam::energy};
        case ItemType::AbilityPoint:
            Add(_consumable->abilityPoint, count);
            return {TableNames::consumable, ConsumableParam::abilityPoint};
        case ItemType::Equipment:
            GrantEquipment(item, count);
            return {TableNames::equipment, EquipmentParam::equipmentList};
        case ItemType::Scroll:
            GrantScrolls(item.itemId, count);
            return {TableNames::consumable, ConsumableParam::equipmentScrollDic};
        case ItemType::MergePart:
            _consumable->AddMergeParts({ItemUtil::GetMergePartPart(item.itemId), item.itemRank}, count);
            return {TableNames::consumable, ConsumableParam::equipmentMergePartsDic};
        default:
            // AddItemValues must not be given packages: only AddItemValue queues them, and one
            // listed there ends here.
            Fail("\"{}\" is of the type {}, which cannot be granted here", item.itemId, ToString(item.itemType));
    }
}

// The id decides the kind and is tested in order. An id that matches none of the three grants
// nothing and returns an empty column, which Remember skips. Each box is drawn on its own, so
// repeats are possible.
ItemDataManager::ChangedColumn ItemDataManager::GrantRandom(const ItemData& item, int count, ItemCounts* results) {
    if (Contains(item.itemId, "equipment")) {
        // Built once, since the pool is the same for each draw. An empty pool fails here, before a
        // piece is added.
        const std::vector<std::string> pool = EquipmentPool(item, results != nullptr);
        for (int i = 0; i < count; ++i) {
            const std::string& itemId = pool[Random::Range(0, static_cast<int>(pool.size()))];
            _equipment->AddEquipment({.itemId = itemId});
            Count(results, itemId, 1);
        }
        return {TableNames::equipment, EquipmentParam::equipmentList};
    }
    if (Contains(item.itemId, "scroll")) {
        for (int i = 0; i < count; ++i)
            Grant({ItemType::Scroll, fmt::format("item_scroll_{}", RandomPartNumber())}, 1, results);
        return {TableNames::consumable, ConsumableParam::equipmentScrollDic};
    }
    if (!Contains(item.itemId, "mergepart")) return {};
    for (int i = 0; i < count; ++i) {
        const auto part = static_cast<EquipmentParts>(RandomPartNumber());
        Grant({ItemType::MergePart, ItemUtil::GetEquipmentMergePartId(part, item.itemRank), item.itemRank}, 1, results);
    }
    return {TableNames::consumable, ConsumableParam::equipmentMergePartsDic};
}

void ItemDataManager::GrantEquipment(const ItemData& item, int count) {
    if (count <= 0) return;
    for (int i = 0; i < count; ++i) _equipment->AddEquipment(item);
    _quests->AddAchievementValue(AchievementType::GetEquipment, count, false);
    if (item.itemRank < ItemRank::Epic1) return;
    // Relies on the order of ItemRank: Epic1 up to just below Unique1 is epic, from there to just
    // below Legend is unique, the rest legend. An Epic1 piece thus counts in both GetEquipment and
    // GetEquipment_Epic.
    const AchievementType ofTier = item.itemRank < ItemRank::Unique1  ? AchievementType::GetEquipment_Epic
                                   : item.itemRank < ItemRank::Legend ? AchievementType::GetEquipment_Unique
                                                                      : AchievementType::GetEquipment_Legend;
    _quests->AddAchievementValue(ofTier, count, false);
}

void ItemDataManager::GrantScrolls(const std::string& itemId, int count) {
    if (EquipmentScroll* stock = _consumable->equipmentScrollDic.Find(itemId))
        stock->count = ToInt(static_cast<double>(stock->count) + count);
    else
        _consumable->equipmentScrollDic.Add(itemId, ItemUtil::GetScrollData(itemId, count));
}

std::vector<std::string> ItemDataManager::EquipmentPool(const ItemData& randomItem, bool counted) const {
    // An S box holds S pieces whichever way it is granted; an ordinary box leaves them out only when counted.
    const bool wantsS = randomItem.itemId.ends_with('S');
    // An ordinary box from AddItemValue leaves this false and draws from all pieces of its rank;
    // the same box from AddItemValues draws only from those that are not S.
    const bool byClass = counted || wantsS;
    std::vector<std::string> pool;
    for (const auto& [itemId, data] : _equipmentSetting->EquipmentDataDic)
        if (data.itemRank == randomItem.itemRank && (!byClass || ItemUtil::IsSEquipment(data.equipmentId) == wantsS))
            pool.push_back(itemId);
    if (pool.empty()) Fail("the catalogue has no equipment that \"{}\" could become", randomItem.itemId);
    return pool;
}

void ItemDataManager::AddDailyValue(DailyType dailyType, int num) {
    using Counter = std::pair<Observable<int> DailyModel::*, const char*>;
    // Member pointers name a field, not an object, so the table is built once. Each row must pair
    // a field with its own column, or the wrong column would be written.
    static const OrderedMap<DailyType, Counter> counters = {
        {DailyType::QuickGenerate, {&DailyModel::dailyQuickGenerateCount, dailyParam::dailyQuickGenerateCount}},
        {DailyType::QuickAdGenerate, {&DailyModel::dailyQuickAdGenerateCount, dailyParam::dailyQuickAdGenerateCount}},
        {DailyType::AdEnergy, {&DailyModel::dailyAdEnergyCount, dailyParam::dailyAdEnergyCount}},
        {DailyType::DiaEnergy, {&DailyModel::dailyDiaEnergyCount, dailyParam::dailyDiaEnergyCount}},
        {DailyType::AdGacha, {&DailyModel::dailyAdGachaCount, dailyParam::dailyAdGachaCount}},
    };
    const auto& [counter, column] = counters.At(dailyType);
    Add((*_daily).*counter, num);
    Remember({TableNames::daily, column});
}

void ItemDataManager::AddTransactionUpdate(const std::string& tableName, const std::vector<std::string>& param) {
    std::vector<std::string>& columns = _pendingColumns.GetOrAdd(tableName);
    for (const std::string& column : param)
        if (std::ranges::count(columns, column) == 0) columns.push_back(column);
}

void ItemDataManager::Remember(ChangedColumn column) {
    if (column.table) AddTransactionUpdate(column.table, {column.name});
}

// Pending gold and energy share the consumable table and go out as one update; gold and exp span
// two tables and need the transaction. With nothing pending the transaction still runs, for what
// the table layer holds.
Promise<> ItemDataManager::UpdateTable(bool isTransaction) {
    if (_pendingColumns.Count() == 1 && !isTransaction) {
        // The list is emptied before the write starts, so changes made while it is under way
        // gather for the next one.
        const auto pending = std::exchange(_pendingColumns, {});
        const auto& [tableName, columns] = pending.EntryAt(0);
        return _tables->WriteColumns(tableName, columns);
    }
    QueueTables();
    return _tables->RunTransactionWrite();
}

void ItemDataManager::QueueTables() {
    for (const auto& [tableName, columns] : std::exchange(_pendingColumns, {}))
        _tables->QueueColumns(tableName, columns);
}

const ItemData& ItemDataManager::GetItemData(const std::string& itemId) const {
    return _itemSetting->GetItemData(itemId);
}

std::optional<ItemCounts> ItemDataManager::OpenPackage(PackageOpener& storeManager) {
    if (_packageQueue.empty()) return std::nullopt;
    const std::string packageId = std::move(_packageQueue.front());
    // Removed before the store is asked, so a package that makes ReceiveItem throw is gone and
    // does not block those behind it.
    _packageQueue.pop_front();
    return storeManager.ReceiveItem(packageId);
}

}  // namespace ww
