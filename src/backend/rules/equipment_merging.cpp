/*
 * Decides what a merge consumes and carries it out. GetMergeMaterial turns a main piece into a
 * pattern, which Matches tests against one piece and MergeablePieces looks up in a stock count of
 * the whole list. EquipmentMerge spends the materials, raises the main piece and, for a single
 * merge, also saves and logs the outcome.
 */
#include <algorithm>
#include <map>
#include <tuple>

#include "backend/items/item_data_manager.h"
#include "backend/models/consumable_model.h"
#include "backend/models/equipment_model.h"
#include "backend/online/back_end_log_manager.h"
#include "backend/rules/equipment_manager.h"
#include "backend/signals.h"
#include "data/item/item_util.h"

namespace ww {

bool MergeMaterial::Matches(const EquipmentInfo& info) const {
    return info.part == pattern.part && info.itemRank == pattern.itemRank &&
           (pattern.equipmentId.empty() || info.equipmentId == pattern.equipmentId);
}

MergeMaterial EquipmentManager::GetMergeMaterial(const EquipmentInfo& main) {
    using enum ItemRank;
    const ItemRank rank = main.itemRank;
    if (main.IsMergePart()) return {{"none", rank, main.part}, true};
    // The comparison relies on the ranks being declared from low to high.
    const bool needsTwo = rank <= Rare || rank == Epic2 || rank == Unique4;
    // The step into a new tier takes the same design; a step within a tier takes any piece of its lowest rank.
    if (rank <= Rare || rank == Epic3 || rank == Unique4) return {{main.equipmentId, rank, main.part}, needsTwo};
    // An Epic2 piece, for example, asks for two pieces of any design at the lowest rank of its
    // tier.
    return {{"", ItemUtil::GetEpicUniqueLowerRank(rank), main.part}, needsTwo};
}

std::unordered_set<EquipmentPtr> EquipmentManager::MergeablePieces() const {
    // Each piece counts for its own design, and for "any design".
    std::map<std::tuple<EquipmentParts, ItemRank, std::string_view>, int> stock;
    // The keys only view the ids, so the pieces must stay unchanged while the map is in use.
    for (const EquipmentPtr& piece : _equipment->equipmentList) {
        ++stock[{piece->part, piece->itemRank, piece->equipmentId}];
        ++stock[{piece->part, piece->itemRank, ""}];
    }

    std::unordered_set<EquipmentPtr> mergeable;
    for (const EquipmentPtr& piece : _equipment->equipmentList) {
        const MergeMaterial material = GetMergeMaterial(*piece);
        const EquipmentInfo& pattern = material.pattern;
        const auto matching = stock.find({pattern.part, pattern.itemRank, pattern.equipmentId});
        // The main piece is in the stock too and must not feed itself. A Rare piece with one twin
        // counts 2 - 1 = 1 and, needing two, also takes a merge part.
        const int others = (matching == stock.end() ? 0 : matching->second) - material.Matches(*piece);
        const int parts = _consumable->equipmentMergePartsDic.ValueOr({pattern.part, pattern.itemRank});
        if (others + parts >= (material.needsTwo ? 2 : 1)) mergeable.insert(piece);
    }
    return mergeable;
}

ItemCounts EquipmentManager::EquipmentMerge(EquipmentPtr main, EquipmentPtr material, EquipmentPtr material2,
                                            bool islumpd) {
    std::vector<EquipmentPtr> materials = {material};
    if (GetMergeMaterial(*main).needsTwo) materials.push_back(material2);
    // Checked before anything is spent, so a refused merge changes nothing.
    if (std::ranges::count(materials, nullptr) > 0) Fail("the merge of {} lacks a material", main->ItemId());

    ItemCounts refunds;
    std::vector<EquipmentPtr> removed;
    for (const EquipmentPtr& used : materials) {
        if (used->IsMergePart()) {
            _items->SubItemValue(used->equipmentId, 1);
            continue;
        }
        refunds = RefundLevels(*used, std::move(refunds));
        // Equip toggles, so a worn material is taken off before it leaves the list.
        if (used->isEquipped) Equip(used);
        removed.push_back(used);
    }
    main->itemRank = static_cast<ItemRank>(static_cast<int>(main->itemRank) + 1);
    if (islumpd) return refunds;

    for (const EquipmentPtr& used : removed) std::erase(_equipment->equipmentList, used);
    QueueEquipment();
    // Copies the pointers, because the answer arrives after this method has returned.
    const auto log = [=, this](bool success) { _log->Log_Merge(*main, *material, material2.get(), success); };
    _items->UpdateTable(true).Then(this, [=] { log(true); }).Catch(this, [=, this](const std::exception& error) {
        _signals->Fire(FailedRequestSignal(error));
        std::ranges::copy(removed, std::back_inserter(_equipment->equipmentList));
        log(false);
    });
    _signals->Fire<EquipmentUpdateSignal>();
    return refunds;
}

}  // namespace ww
