#pragma once

#include <array>

#include "backend/models/equipment_info.h"

namespace ww {

/// What has been picked for one merge. Any of the pieces may be empty.
struct MergeSelection {
    bool NeedsTwo() const;
    bool IsComplete() const { return main && materials[0] && (materials[1] || !NeedsTwo()); }
    bool Contains(const EquipmentPtr& piece) const;
    /// Whether a press on the piece does anything: it is picked already, or it fits a free slot.
    bool Allows(const EquipmentPtr& piece) const;

    EquipmentPtr main;
    std::array<EquipmentPtr, 2> materials;
};

}  // namespace ww
