#pragma once

#include <string>
#include <vector>

#include "data/skill/equipment_skill_data.h"

namespace ww {

/// What is wrong with the lines of one design of equipment. Each fault names its line.
std::vector<std::string> CheckEquipmentLines(const std::vector<EquipmentSkillData>& lines);

}  // namespace ww
