/*
 * Sorts a node by number alone: below Health (401) is ATK, from there to below Speed (501) is
 * Defense, the rest is Util.
 */
#include "data/skill/ability_type.h"

#include "engine/core/error.h"

namespace ww {

AbilityHeaderType AbilitySetting::GetHeaderType(AbilityType type) {
    if (!IsDefined(type)) Fail("type is out of range: {}", ToString(type));
    if (type < AbilityType::Health) return AbilityHeaderType::ATK;
    return type < AbilityType::Speed ? AbilityHeaderType::Defense : AbilityHeaderType::Util;
}

}  // namespace ww
