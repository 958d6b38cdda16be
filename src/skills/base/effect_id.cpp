/*
 * Builds a prefab path from an effect's name and instantiates it under the holder.
 */
#include "skills/base/effect_id.h"

#include "skills/base/skill_base.h"

namespace ww {

SkillBase& DataConverter::GenerateEffect(Object& holder, EffectID id) {
    return Prefab("skills/stage_effects:" + ToString(id)).Instantiate<SkillBase>(&holder);
}

}  // namespace ww
