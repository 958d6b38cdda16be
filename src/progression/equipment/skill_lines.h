#pragma once

#include <optional>
#include <string>

#include "backend/models/equipment_info.h"

namespace ww {

/// One of the things that a design does from some rank on.
struct SkillLine {
    static constexpr int kCount = 5;

    /// In the selected language; empty when the design has no such line.
    static std::optional<SkillLine> Of(const EquipmentInfo& piece, int index);

    /// With its numbers, which are highlighted when the line is open.
    std::string text;
    bool isOpen = false;
};

}  // namespace ww
