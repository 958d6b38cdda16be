#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "data/item/item_types.h"
#include "engine/async/container.h"
#include "engine/async/promise.h"

namespace ww {

class BackEndTableManager;
class ConsumableModel;
class DailyModel;
class EquipmentManager;
class ItemGeneratorManager;
class PlayerModel;
class QuestManager;
struct EquipmentSetting;
struct ItemSetting;

WW_ENUM(DailyType, QuickGenerate, QuickAdGenerate, AdEnergy, DiaEnergy, AdGacha);

/// Whoever knows what is inside a package: the store.
class PackageOpener {
public:
    /// Grants what the package holds and remembers its columns, to be saved by the caller's next write. Returns what to
    /// show once that is saved. Throws, having granted nothing, for a package that it does not know.
    virtual ItemCounts ReceiveItem(const std::string& productId) = 0;

protected:
    ~PackageOpener() = default;
};

/// Grants and spends every item. The models change at once; the changed columns are remembered until someone calls
/// `UpdateTable`. Nothing here checks that the player owns enough.
class ItemDataManager final : public Service {
public:
    void Initialize() override;

    /// The amount is cut toward zero, and a negative one spends. Without `willAddList` nothing is remembered.
    void AddItemValue(const ItemData& item, double addValue, bool willAddList = true);
    void AddItemValue(const std::string& itemId, double addValue, bool willAddList = true);
    void SubItemValue(const ItemData& item, double addValue, bool willAdd = true);
    /// Only this form counts diamonds toward the achievement.
    void SubItemValue(const std::string& itemId, double addValue, bool willAdd = true);
    void AddItemValueAndUpdate(const std::string& itemId, double addValue);
    void SubItemValueAndUpdate(const std::string& itemId, double addValue);
    /// Returns `returnDic` plus what the player really got: the results of random items, the gold of gold boxes.
    ItemCounts AddItemValues(const ItemCounts& items, ItemCounts returnDic = {});

    void AddDailyValue(DailyType dailyType, int num);
    /// Remembers columns that the caller changed itself, to be written with the items.
    void AddTransactionUpdate(const std::string& tableName, const std::vector<std::string>& param);
    /// Writes the present values of all remembered columns. One table alone goes as a single update, unless
    /// `isTransaction`; a transaction also carries all that the table layer has gathered.
    Promise<> UpdateTable(bool isTransaction);
    /// Hands all remembered columns to the table layer's next transaction, whoever sends it.
    void QueueTables();

    const ItemData& GetItemData(const std::string& itemId) const;
    /// Opens the oldest granted package into the models, for the next write, and returns what it gave; nothing when no
    /// package is waiting.
    std::optional<ItemCounts> OpenPackage(PackageOpener& storeManager);

private:
    struct ChangedColumn {
        const char* table = nullptr;
        const char* name = nullptr;
    };

    /// `results`, when given, takes what was really granted.
    ChangedColumn Grant(const ItemData& item, int count, ItemCounts* results);
    ChangedColumn GrantRandom(const ItemData& item, int count, ItemCounts* results);
    void GrantEquipment(const ItemData& item, int count);
    void GrantScrolls(const std::string& itemId, int count);
    std::vector<std::string> EquipmentPool(const ItemData& randomItem, bool counted) const;
    void Remember(ChangedColumn column);

    Inject<ConsumableModel> _consumable;
    Inject<PlayerModel> _player;
    Inject<DailyModel> _daily;
    Inject<BackEndTableManager> _tables;
    Inject<EquipmentManager> _equipment;
    Inject<QuestManager> _quests;
    Inject<ItemGeneratorManager> _generator;
    Inject<ItemSetting> _itemSetting;
    Inject<EquipmentSetting> _equipmentSetting;

    /// Column names by table, both in the order of their first change.
    OrderedMap<std::string, std::vector<std::string>> _pendingColumns;
    std::deque<std::string> _packageQueue;
};

}  // namespace ww
