#pragma once

#include "engine/core/enum.h"

namespace ww {

class Object;
class SkillBase;

/// The rules that a content stage adds to a battle.
WW_ENUM(EffectID, GoldRush = 1, Reloaded, Tyrannical, Grievous, Volcanic, Fortified);

struct DataConverter {
    /// Makes the effect, from the template of its name in "skills/stage_effects", as a child of `holder`.
    static SkillBase& GenerateEffect(Object& holder, EffectID id);
};

}  // namespace ww
