#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "backend/models/equipment_info.h"
#include "data/setting/equipment_setting.h"
#include "engine/async/container.h"

namespace ww {

class BackEndLogManager;
class BackEndTableManager;
class ConsumableModel;
class EquipmentModel;
class ItemDataManager;
class QuestManager;
class SignalBus;

WW_ENUM(EquipmentSortType, Rank, Level, Parts, Merge, Merge_Selected);

/// What a merge of one piece consumes.
struct MergeMaterial {
    /// An empty equipment id stands for any design.
    EquipmentInfo pattern;
    bool needsTwo = false;

    bool Matches(const EquipmentInfo& info) const;
};

/// The rules of the player's equipment. Except for a single merge they send nothing: the changes are gathered, and
/// leave with the caller's `ItemDataManager::UpdateTable(true)`.
class EquipmentManager final : public Service {
public:
    /// Attack for weapons, necklaces and gloves; health for the other parts.
    int GetValue(const EquipmentInfo& info) const;
    static int GetValue(const EquipmentData& data, int level);

    bool IsCanEquipmentUpgrade(const EquipmentInfo& info) const;
    /// Tells the player what is lacking when it fails. The rank's maximum level is the caller's to check.
    bool EquipmentUpgrade(const EquipmentPtr& info);
    /// As many levels as are allowed and affordable; false when that is none.
    bool EquipmentBatchUpgrade(const EquipmentPtr& info);

    // The resets give back what they granted, for the caller to show once it is saved; nothing when they did nothing.

    /// Back to level 1, refunding all that was paid.
    ItemCounts EquipmentLevelDown(const EquipmentPtr& info);
    std::vector<ItemData> GetLevelDownResult(const EquipmentInfo& info, bool isDowngrade) const;
    /// Back to the lowest rank of the tier and to level 1, for merge parts and the refund.
    ItemCounts EquipmentDowngrade(const EquipmentPtr& info);
    static bool CanDowngrade(const EquipmentInfo& info);
    /// Throws for a rank that cannot be reset.
    std::vector<ItemData> GetDowngradeResult(const EquipmentInfo& info) const;

    /// Takes the piece off when it is worn, else puts it on in the place of any other.
    void Equip(const EquipmentPtr& info);

    /// `info` is the chosen main piece, for `Merge_Selected` only.
    std::vector<EquipmentPtr> GetSortedList(EquipmentSortType type, const EquipmentPtr& info,
                                            bool includeEquipped) const;

    /// Only changes the model; grant through the `ItemDataManager`.
    void AddEquipment(const ItemData& itemData);
    /// A level-1 piece that nobody owns.
    EquipmentPtr ItemDataToEquipmentInfo(const std::string& itemId) const;
    EquipmentPtr ItemDataToEquipmentInfo(const ItemData& itemData) const {
        return ItemDataToEquipmentInfo(itemData.itemId);
    }
    /// The key of the design's skills; -1 for a malformed id.
    static int EquipmentIdToEquipmentNum(const EquipmentInfo& info);

    // Merging, in equipment_merging.cpp.

    static MergeMaterial GetMergeMaterial(const EquipmentInfo& main);
    /// The owned pieces whose materials are at hand.
    std::unordered_set<EquipmentPtr> MergeablePieces() const;
    /// As costly as `MergeablePieces`: not for every piece of a list.
    bool CanMerge(const EquipmentPtr& info) const { return MergeablePieces().contains(info); }
    /// Raises `main` by a rank and returns the refunds for levelled materials. `material2` is empty when one will do.
    /// With `islumpd` the merge is one of many, and the caller drops all materials from the list in one sweep and
    /// writes it.
    ItemCounts EquipmentMerge(EquipmentPtr main, EquipmentPtr material, EquipmentPtr material2, bool islumpd);

    /// Gathers the list for the next transaction.
    void QueueEquipment();

private:
    /// The gold and the scrolls that the piece's levels have cost.
    ItemCounts LevelCosts(const EquipmentInfo& info) const;
    ItemCounts RefundLevels(EquipmentInfo& info, ItemCounts granted = {});
    /// The key of the message that says why the next level cannot be paid; null when it can.
    const char* Shortage(const EquipmentInfo& info) const;

    Inject<ConsumableModel> _consumable;
    Inject<EquipmentModel> _equipment;
    Inject<EquipmentSetting> _setting;
    Inject<ItemDataManager> _items;
    Inject<BackEndTableManager> _tables;
    Inject<BackEndLogManager> _log;
    Inject<QuestManager> _quests;
    Inject<SignalBus> _signals;
};

}  // namespace ww
