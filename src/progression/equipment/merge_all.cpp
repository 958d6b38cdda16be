/*
 * Merges alike equipment in passes until a pass uses nothing up. Each pass groups the owned pieces
 * by design and rank, merges every full three into its first piece, and then drops the other two
 * from the owned list. Raised pieces stay in the list and may take part in the next pass.
 */
#include "progression/equipment/merge_all.h"

#include <unordered_set>

#include "backend/models/equipment_model.h"
#include "backend/rules/equipment_manager.h"
#include "data/item/item_util.h"

namespace ww {
namespace {

using Pieces = std::vector<EquipmentPtr>;

/// Alike pieces, by design and then by rank, each in the order of its first appearance.
std::vector<Pieces> GroupCandidates(const Pieces& owned) {
    OrderedMap<std::string, OrderedMap<ItemRank, Pieces>> designs;
    for (const EquipmentPtr& piece : owned)
        if (piece->itemRank <= ItemRank::Rare && piece->level <= 1)
            designs.GetOrAdd(piece->equipmentId).GetOrAdd(piece->itemRank).push_back(piece);

    std::vector<Pieces> groups;
    for (const auto& [design, ranks] : designs)
        for (const auto& [rank, pieces] : ranks) groups.push_back(pieces);
    return groups;
}

}  // namespace

MergeAllResult MergeAll(EquipmentModel& equipment, EquipmentManager& rules) {
    MergeAllResult result;
    std::unordered_set<EquipmentPtr> raised, used;
    // Each merge costs two pieces, so the list shrinks until no three are left and erasing nothing
    // ends the loop. Nine alike pieces become three, then one if the raised rank still qualifies.
    do {
        for (const Pieces& group : GroupCandidates(equipment.equipmentList)) {
            // Five alike pieces give one merge and leave two. Adding to `i` avoids subtracting
            // from an unsigned size that may be 1.
            for (size_t i = 0; i + 2 < group.size(); i += 3) {
                rules.EquipmentMerge(group[i], group[i + 1], group[i + 2], true);
                raised.insert(group[i]);
                used.insert({group[i + 1], group[i + 2]});
                result.materials.insert(result.materials.end(), {group[i + 2], group[i + 1]});
            }
        }
    } while (std::erase_if(equipment.equipmentList, [&](const EquipmentPtr& piece) { return used.contains(piece); }));

    // A piece raised in one pass may be used up in a later one, so the count goes by what is still
    // owned. The set makes a piece raised twice count once.
    for (const EquipmentPtr& piece : equipment.equipmentList)
        if (raised.contains(piece)) ItemUtil::ContainCheckAdd(result.raised, piece->ItemId(), 1);
    return result;
}

}  // namespace ww
