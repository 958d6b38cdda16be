/*
 * Drives an enemy's skill on a timer. StartSkill stores caster and target and starts SkillRoutine,
 * which waits out the start delay and then, in each cycle, gives the tell, calls SkillFunction and
 * fires `onUse`. Both entities are held by pointer and must outlive the routine.
 */
#include "enemy_skills/base/enemy_skill_base.h"

#include "battle/flow/game_management.h"

namespace ww {

void EnemySkillBase::Describe(Schema& schema) {
    schema.Field("skillCooldown", skillCooldown);
    schema.Field("startDelay", startDelay);
    schema.Field("useOnStart", useOnStart);
    schema.Optional("pool", skillObjectPool);
    schema.Field("tell", _tell);
    schema.Field("tellTime", _tellTime);
    schema.Field("onUse", onUse);
}

void EnemySkillBase::StartSkill(Enemy& casterEnemy, Player& targetPlayer) {
    caster = &casterEnemy;
    target = &targetPlayer;
    // Ends the earlier run, so a restart never leaves two timers.
    _skillRoutine.Stop();
    _skillRoutine = StartRoutine(SkillRoutine());
}

void EnemySkillBase::StartSkillWithDuration(Enemy& casterEnemy, Player& targetPlayer, float duration) {
    // Set before the start, as the routine reads it; below 0 means no limit.
    _duration = duration;
    StartSkill(casterEnemy, targetPlayer);
}

void EnemySkillBase::DestroySkill(bool) {
    // A stopped routine never reaches its own reset, and the next StartSkill would inherit the
    // limit.
    _duration = -1;
    StopAllRoutines();
}

Routine EnemySkillBase::SkillRoutine() {
    if (startDelay > 0) co_await Seconds(startDelay);
    float timer = useOnStart ? 0 : skillCooldown;
    float elapsed = 0;
    bool told = false;
    while (_duration < 0 || elapsed < _duration) {
        co_await NextFrame();
        if (Battle().IsPause() || stopTimer) continue;
        elapsed += Time::Delta();
        timer -= Time::Delta();
        // Time runs on for a dead caster, but nothing fires.
        if (caster->Health <= 0) continue;
        // With `_tellTime` 1 the tell comes once, a second before use.
        if (timer <= _tellTime && !std::exchange(told, true)) Tell();
        if (timer > 0) continue;
        timer = skillCooldown;
        told = false;
        SkillFunction();
        onUse.Invoke();
    }
    _duration = -1;
}

void EnemySkillBase::Tell() {
    // The clip of a pattern must play on, or its events would never come.
    Animator& animator = *caster->baseEntityAnimator;
    if (!_tell.empty() && !animator.CurrentState(BodyLayer::kSpecial).starts_with("EntitySP "))
        animator.Restart(_tell, BodyLayer::kSpecial);
}

}  // namespace ww
