/*
 * Converts the consumable row to and from its stored form and keeps a cached list of merge parts
 * shown as equipment. The Cell and CellKey specialisations stand before Columns because ColumnOf
 * needs them when it is instantiated there. AddMergeParts and a replaced row both drop the cache,
 * which the next GetMergePartToEquipmentInfo rebuilds.
 */
#include "backend/models/consumable_model.h"

#include "backend/models/cells.h"
#include "data/item/item_util.h"

namespace ww {

template <>
struct Cell<EquipmentScroll> {
    static Json Write(const EquipmentScroll& scroll) {
        // The part is stored as its number, so reordering EquipmentParts would change the meaning
        // of saved scrolls.
        return {{"part", static_cast<int>(scroll.part)}, {"count", scroll.count}};
    }
    static EquipmentScroll Read(const Json& cell) {
        return {{BackEndExtensions::GetIntInObject(cell, "count", 0)},
                static_cast<EquipmentParts>(BackEndExtensions::GetIntInObject(cell, "part", 0))};
    }
};

template <>
struct Cell<Ticket> {
    static Json Write(const Ticket& ticket) {
        return {{"dailyCount", ticket.dailyCount}, {"additionalCount", ticket.additionalCount}};
    }
    static Ticket Read(const Json& cell) {
        return {BackEndExtensions::GetIntInObject(cell, "dailyCount", 0),
                BackEndExtensions::GetIntInObject(cell, "additionalCount", 0)};
    }
};

template <>
struct CellKey<EquipmentMergePart> {
    static std::string Write(EquipmentMergePart key) { return ItemUtil::GetEquipmentMergePartId(key.part, key.rank); }
    static std::optional<EquipmentMergePart> Read(const std::string& name) {
        // The rank is inferred from the number in the id: one below the count of parts reads as
        // Epic1, any other as Unique1.
        const bool isEpic = ItemUtil::GetIdNumber(name) < EnumCount<EquipmentParts>();
        return EquipmentMergePart{ItemUtil::GetMergePartPart(name), isEpic ? ItemRank::Epic1 : ItemRank::Unique1};
    }
};

void ConsumableModel::AddMergeParts(EquipmentMergePart mergePart, int addValue) {
    // Editing equipmentMergePartsDic directly would leave the cached list stale, so stock changes
    // should come through here.
    _mergePartViews.reset();
    ItemUtil::ContainCheckAdd(equipmentMergePartsDic, mergePart, addValue);
}

std::vector<EquipmentPtr> ConsumableModel::GetMergePartToEquipmentInfo() {
    if (_mergePartViews) return *_mergePartViews;
    std::vector<EquipmentPtr> views;
    for (const auto& [key, count] : equipmentMergePartsDic)
        for (int i = 0; i < count; ++i)
            views.push_back(MakeEquipment({ItemUtil::GetEquipmentMergePartId(key.part, key.rank), key.rank, key.part}));
    // Callers get a copy of the list, so they may reorder it without touching the cache, but they
    // share the records in it.
    return *(_mergePartViews = std::move(views));
}

std::vector<Column> ConsumableModel::Columns() {
    return {
        TextColumnOf(ConsumableParam::gold, gold),
        TextColumnOf(ConsumableParam::abilityPoint, abilityPoint),
        TextColumnOf(ConsumableParam::energy, energy),
        TextColumnOf(ConsumableParam::dia, dia),
        ColumnOf(ConsumableParam::equipmentScrollDic, equipmentScrollDic),
        ColumnOf(ConsumableParam::equipmentMergePartsDic, equipmentMergePartsDic),
        ColumnOf(ConsumableParam::ticketDic, ticketDic),
    };
}

}  // namespace ww
