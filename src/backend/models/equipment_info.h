#pragma once

#include <memory>
#include <string>

#include "data/item/item_types.h"

namespace ww {

/// One piece of equipment, or a merge part shown as one. An empty id marks an empty slot.
struct EquipmentInfo {
    /// The design, without the rank: "item_Weapon_3".
    std::string equipmentId;
    ItemRank itemRank = ItemRank::Common;
    EquipmentParts part = EquipmentParts::Weapon;
    int level = 0;
    bool isEquipped = false;

    /// Copies all but `isEquipped`.
    void PastValue(const EquipmentInfo& other) {
        *this = {other.equipmentId, other.itemRank, other.part, other.level, isEquipped};
    }
    bool IsMergePart() const { return equipmentId.find("mergePart") != std::string::npos; }
    /// The catalogue id of the design at its present rank; a merge part's own id.
    std::string ItemId() const;

    bool operator==(const EquipmentInfo&) const = default;
};

/// Two pieces may be alike in every field, so lists, slots and cells tell them apart by pointer.
using EquipmentPtr = std::shared_ptr<EquipmentInfo>;

inline EquipmentPtr MakeEquipment(EquipmentInfo info = {}) {
    return std::make_shared<EquipmentInfo>(std::move(info));
}

}  // namespace ww
