#pragma once

#include "enemy_skills/shared/attack.h"

namespace ww::enemy_skills {

/// A pattern whose hazards come from `skillObjectPool`, and go back there.
class HazardPattern : public Pattern {
public:
    void ReturnObject(Object& object) override { skillObjectPool->ReturnObject(object); }
};

}  // namespace ww::enemy_skills
