#pragma once

#include <functional>

#include "battle/flow/game_management.h"
#include "enemy_skills/base/enemy_skill_base.h"

// The bases that attacks are written on, each adding to the one before: `Attack`, `StartOnceAttack`, `Pattern`.
namespace ww::enemy_skills {

/// Takes an object from a pool and leaves it on the field, so that it neither follows nor vanishes with the carrier
/// that the pool may be part of.
template <class T>
T& Place(ObjectPool& pool, Vec2 position) {
    T& placed = pool.GetObject<T>(position);
    placed.Self().SetParent(&Battle().Self());
    return placed;
}

template <class T>
T& Place(Prefab prefab, Vec2 position) {
    return Place<T>(ObjectMgr::Instance().GetPool(prefab), position);
}

/// Fills a template's shared pool, unless that has been done.
void Prefill(Prefab prefab, int count);

/// An offset in any direction, stretched on each axis by a random length of its own.
Vec2 Scatter(float nearest, float farthest);

/// Stops a body where it is, or lets it walk again.
void SetHeld(Enemy& body, bool held);

/// A skill that deals damage.
class Attack : public EnemySkillBase {
public:
    void Describe(Schema& schema) override;

    float FinalDamage() const { return damage * caster->Damage; }

    /// A factor on the caster's own.
    float damage = 1;

protected:
    Vec2 ToTarget() const { return target->Position() - Position(); }
    /// Where the hero will be if he keeps going.
    Vec2 TargetIn(float seconds) const { return target->Position() + target->vel * seconds; }
    bool CasterLives() const { return caster && caster->Health > 0; }

    void HoldCaster() { SetHeld(*caster, true); }
    void ReleaseCaster() { SetHeld(*caster, false); }
    /// Plays "EntitySP n" on the caster, unless it is dying.
    void Pose(int number);

    /// Calls `fire` with 0, 1, 2 ... while that is below `count`, and waits `delay` after each. A pause loses none.
    static Routine Volley(float count, float delay, std::function<void(int)> fire);
};

/// Starts once in the life of its component, and then ignores the rotation. A body that is reused stays silent.
class StartOnceAttack : public Attack {
public:
    void StartSkill(Enemy& casterEnemy, Player& targetPlayer) final;
    void DestroySkill(bool) override {}

protected:
    /// Follows the one start.
    virtual void OnStarted() {}

private:
    bool _isInit = false;
};

/// An attack that the caster's clips pace: `SkillFunction` plays a wind-up, its events do the rest, and the last of
/// them is `RerunTimer`.
class Pattern : public StartOnceAttack {
public:
    // The numbers of the usual three poses.
    static constexpr int kWindUpPose = 11, kAttackPose = 10, kRecoverPose = 12;

    void Describe(Schema& schema) override;

    /// Releases the caster, and lets the cooldown run.
    virtual void RerunTimer();
    /// The looping attack pose says whether this is a good moment to leave it.
    void CanStopAnim(bool value) { _endAnim = value; }

protected:
    /// Waits for that moment.
    Routine UntilCanStop();
    /// The same, and then plays the recovery.
    Routine Recover();

private:
    bool _endAnim = false;
};

}  // namespace ww::enemy_skills
