/*
 * Carries the shared steps of attacks. `StartSkill` lets the first start through to `OnStarted`;
 * after that, clip events drive a pattern through its handlers. `CanStopAnim` sets the flag that
 * `UntilCanStop` polls each frame, and `Recover` builds on that wait.
 */
#include "enemy_skills/shared/attack.h"

#include "engine/core/random.h"

namespace ww::enemy_skills {

void Prefill(Prefab prefab, int count) {
    ObjectPool& pool = ObjectMgr::Instance().GetPool(prefab);
    if (!pool.IsInit()) pool.Init(count);
}

Vec2 Scatter(float nearest, float farthest) {
    const Vec2 direction = Direction(Random::Range(0.f, 360.f));
    // Each axis has its own length, so the offset may turn away from the drawn direction, but with
    // spans of 0 or more it stays between `nearest` and `farthest` in length.
    return direction * Vec2{Random::Range(nearest, farthest), Random::Range(nearest, farthest)};
}

void SetHeld(Enemy& body, bool held) {
    // Both velocities are cleared on release as well, so that no old push carries on.
    body.overrideVel = {};
    body.SetOnceVelocity({});
    body.forceOverrideVel = held;
}

void Attack::Describe(Schema& schema) {
    EnemySkillBase::Describe(schema);
    schema.Field("damage", damage);
}

void Attack::Pose(int number) {
    if (CasterLives()) caster->PlaySpecial(number);
}

Routine Attack::Volley(float count, float delay, std::function<void(int)> fire) {
    // A count of 2.5 fires shots 0, 1 and 2.
    for (int shot = 0; static_cast<float>(shot) < count; ++shot) {
        while (Battle().IsPause()) co_await NextFrame();
        fire(shot);
        co_await Seconds(delay);
    }
}

void StartOnceAttack::StartSkill(Enemy& casterEnemy, Player& targetPlayer) {
    // The flag is set in the same step as the test, so a repeated call from within `OnStarted` is
    // ignored too.
    if (std::exchange(_isInit, true)) return;
    Attack::StartSkill(casterEnemy, targetPlayer);
    OnStarted();
}

void Pattern::Describe(Schema& schema) {
    StartOnceAttack::Describe(schema);
    schema.Handler("RerunTimer", this, &Pattern::RerunTimer);
    schema.Handler("CanStopAnim", this, &Pattern::CanStopAnim);
}

void Pattern::RerunTimer() {
    ReleaseCaster();
    stopTimer = false;
}

Routine Pattern::UntilCanStop() {
    while (!_endAnim) co_await NextFrame();
}

Routine Pattern::Recover() {
    co_await UntilCanStop();
    Pose(kRecoverPose);
}

}  // namespace ww::enemy_skills
