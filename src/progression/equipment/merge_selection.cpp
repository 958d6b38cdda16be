/*
 * Decides which pieces one merge accepts: anything while there is no main piece, then those
 * already picked and, until the selection is complete, those matching the main piece's material.
 */
#include "progression/equipment/merge_selection.h"

#include "backend/rules/equipment_manager.h"

namespace ww {

bool MergeSelection::NeedsTwo() const {
    return main && EquipmentManager::GetMergeMaterial(*main).needsTwo;
}

bool MergeSelection::Contains(const EquipmentPtr& piece) const {
    // An empty pointer equals an empty slot, so it counts as contained while a slot is free.
    return piece == main || piece == materials[0] || piece == materials[1];
}

bool MergeSelection::Allows(const EquipmentPtr& piece) const {
    return !main || Contains(piece) || (!IsComplete() && EquipmentManager::GetMergeMaterial(*main).Matches(*piece));
}

}  // namespace ww
