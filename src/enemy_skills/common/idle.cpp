#include "enemy_skills/base/enemy_skill_base.h"

namespace ww::enemy_skills {
namespace {

/// Does nothing but hold a place in a rotation.
class Idle : public EnemySkillBase {
    void SkillFunction() override {}
};

}  // namespace

WW_COMPONENT(Idle);

}  // namespace ww::enemy_skills
