#pragma once

#include <vector>

#include "backend/models/equipment_info.h"

namespace ww {

class EquipmentManager;
class EquipmentModel;

struct MergeAllResult {
    /// The raised pieces that are still owned, by the item id of their final rank.
    ItemCounts raised;
    /// In the order of their use; empty when there was nothing to merge.
    std::vector<EquipmentPtr> materials;
};

/// Merges every three alike pieces of level 1 up to `Rare`, worn or not, until none are left. The caller writes.
MergeAllResult MergeAll(EquipmentModel& equipment, EquipmentManager& rules);

}  // namespace ww
