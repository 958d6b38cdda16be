#pragma once

#include <string>

#include "data/skill/skill_id.h"

namespace ww {

/// Puts an ability's values into its text; a placeholder followed by % shows its fraction as a percentage. With
/// `highlight` each value is coloured, together with its sign and its percent sign.
std::string FillAbilityDescription(SkillID id, const std::string& text, bool highlight);

}  // namespace ww
