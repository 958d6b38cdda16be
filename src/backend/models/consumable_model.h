#pragma once

#include "backend/models/equipment_info.h"
#include "backend/models/param_base.h"
#include "engine/async/observable.h"

namespace ww {

struct ConsumableParam {
    static constexpr const char* gold = "gold";
    static constexpr const char* abilityPoint = "abilityPoint";
    static constexpr const char* energy = "energy";
    static constexpr const char* dia = "dia";
    static constexpr const char* equipmentScrollDic = "equipmentScrollDic";
    static constexpr const char* equipmentMergePartsDic = "equipmentMergePartsDic";
    static constexpr const char* ticketDic = "ticketDic";
};

/// A kind of merge part. Only the ranks `Epic1` and `Unique1` survive a save.
struct EquipmentMergePart {
    EquipmentParts part = EquipmentParts::Weapon;
    ItemRank rank = ItemRank::Epic1;

    bool operator==(const EquipmentMergePart&) const = default;
};

template <>
struct detail::KeyHash<EquipmentMergePart> {
    size_t operator()(EquipmentMergePart key) const {
        return static_cast<size_t>(key.part) * 16 + static_cast<size_t>(key.rank);
    }
};

WW_ENUM(TicketType, Dungeon, Tower, Goblin);

struct Ticket {
    int dailyCount = 0;
    int additionalCount = 0;
};

/// The table "consumable": currencies and materials.
class ConsumableModel final : public ParamBase {
public:
    void ReAllocProperties() override { *this = ConsumableModel(); }

    void AddMergeParts(EquipmentMergePart mergePart, int addValue);
    /// One level-0 record for each merge part that is owned. The records stay the same until the stock changes.
    std::vector<EquipmentPtr> GetMergePartToEquipmentInfo();

    Observable<int> gold = 500000;
    Observable<int> abilityPoint = 50;
    Observable<int> energy = 30;
    Observable<int> dia = 30;
    /// By scroll item id.
    OrderedMap<std::string, EquipmentScroll> equipmentScrollDic;
    OrderedMap<EquipmentMergePart, int> equipmentMergePartsDic;
    OrderedMap<TicketType, Ticket> ticketDic;

protected:
    std::vector<Column> Columns() override;
    void OnRowReplaced() override { _mergePartViews.reset(); }

private:
    std::optional<std::vector<EquipmentPtr>> _mergePartViews;
};

}  // namespace ww
