#pragma once

#include "battle/entity/hooks.h"
#include "engine/physics/rigidbody.h"

namespace ww {
class EnemySkillBase;
}

// What the things that enemies shoot have in common.
namespace ww::enemy_skills {

/// Holds a flying body through a pause, and gives it its velocity back afterwards.
class PauseBrake {
public:
    /// Ask once a frame; true while the battle is paused.
    bool Holds(Rigidbody& body);

private:
    Vec2 _velocity{};
};

/// One frame of homing: a pull toward the goal, up to a top speed.
void HomeOn(Rigidbody& body, Vec2 goal);

/// The direction after touching something. `offset` leads from that to the bullet, and only its positive parts count.
Vec2 Glanced(Vec2 direction, Vec2 offset);

/// The hit of a skill's bullet. That of a boss counts as a blow, which the hero's defences against bullets ignore.
DamageInfo BulletHit(const EnemySkillBase& skill, float damage, float lockout);

}  // namespace ww::enemy_skills
