#pragma once

#include "battle/util/sprite_table.h"
#include "skills/base/skill_base.h"

namespace ww {

/// How the skill looks at a level.
inline Sprite SkillIcon(const SkillBase& skill, int level) {
    const char* suffix = skill.NeedEvolutionResource(level) ? "_Evo" : "";
    return SpriteInfo::Get("SkillIcon", fmt::format("{}{}", static_cast<int>(skill.GetSkillID()), suffix));
}

}  // namespace ww
