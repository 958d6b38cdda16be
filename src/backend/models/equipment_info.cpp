/*
 * Builds a catalogue id from design and rank, leaving merge-part ids unchanged.
 */
#include "backend/models/equipment_info.h"

#include "data/item/string_extension.h"

namespace ww {

std::string EquipmentInfo::ItemId() const {
    return IsMergePart() ? equipmentId : StringExtension::GetEquipmentItemId(equipmentId, itemRank);
}

}  // namespace ww
