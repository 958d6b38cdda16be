/*
 * Waits out its time while a warning mark fills, then bursts. `Init` starts one routine, which
 * checks the hero's distance, fires the optional barrage and hands the trap back through its
 * skill.
 */
#include "enemy_skills/objects/enemy_trap.h"

#include "enemy_skills/common/barrage.h"
#include "enemy_skills/objects/blast.h"

namespace ww::enemy_skills {

WW_COMPONENT(EnemyTrap);

void EnemyTrap::Describe(Schema& schema) {
    Hazard::Describe(schema);
    schema.Field("sprite", _sprite);
    schema.Field("warning", _warning);
    schema.Field("blast", _blast);
}

void EnemyTrap::Init(EnemySkillBase& caster, float size, float damage, float duration, Ref<Barrage> targetBarrage) {
    Arm(caster, damage);
    SetSize(size);
    _warning->Init(duration);
    StartRoutine(RemainCoroutine(duration, std::move(targetBarrage)));
}

Routine EnemyTrap::RemainCoroutine(float duration, Ref<Barrage> barrage) {
    while (duration > 0) {
        co_await NextFrame();
        if (!Battle().IsPause()) duration -= Time::Delta();
    }
    Explosion();
    if (barrage) barrage->ShootOnce(Position());
    // Comes last, because the burst and the barrage both read this object's position.
    ReturnObject();
}

void EnemyTrap::Explosion() {
    const Player& hero = *_caster->target;
    const Vec2 toHero = hero.Position() - Position();
    // Sizes of 1 and 0.5 give a reach of 1.5, and a hero exactly that far away is still hit.
    const float reach = EntitySize() + hero.EntitySize();
    Blast::Show(_blast, Position(), reach);
    if (Length(toHero) <= reach) Hurt({.knockBack = Normalized(toHero)});
}

}  // namespace ww::enemy_skills
