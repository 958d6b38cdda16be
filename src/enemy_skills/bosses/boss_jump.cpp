/*
 * Runs an attack in stages: a use only picks a branch and sets a pose, and the handlers OnShoot
 * and OnJump start the routines that carry it out. stopTimer holds the cooldown from the start of
 * a use until RerunTimer clears it. _jumpPercent carries the odds over from one use to the next,
 * and a stop in mid-use has to undo clip, hold and timer together.
 */
#include "battle/util/battle_sound.h"
#include "enemy_skills/shared/attack.h"
#include "enemy_skills/shared/gun.h"
#include "enemy_skills/shared/volley_settings.h"
#include "engine/core/random.h"

namespace ww::enemy_skills {
namespace {

/// The caster stands and spits at the hero, or leaps at him. Every volley makes a leap more likely.
class BossJump : public Attack {
public:
    void Describe(Schema& schema) override {
        Attack::Describe(schema);
        _volley.Describe(schema);
        schema.Field("shootRandomRange", _shootRandomRange);
        schema.Field("jumpTime", _jumpTime);
        schema.Field("jumpSpeed", _jumpSpeed);
        schema.Field("bulletObject", _bulletObject);
        schema.Handler("OnShoot", this, &BossJump::OnShoot);
        schema.Handler("OnJump", this, &BossJump::OnJump);
        schema.Handler("MiniShoot", this, &BossJump::MiniShoot);
        schema.Handler("RerunTimer", this, &BossJump::RerunTimer);
    }

private:
    static constexpr int kCrouchPose = 1, kFlightPose = 2, kLandingPose = 3, kSpitPose = 4;

    void SkillFunction() override {
        stopTimer = true;
        // At the initial 1.2 no draw is high enough, so the first use is a volley. If each volley
        // takes off 0.25, the mark goes to 0.95 and then 0.7, where about 30% of draws give a
        // leap. A leap sets it to 1, so the use after it is a volley again.
        if (Random::Value() > _jumpPercent)
            PreJump();
        else
            PreShoot();
    }

    void RerunTimer() { stopTimer = false; }

    void DestroySkill(bool returnObj) override {
        // Read before the base call, which ends the routines and with them the volley. Both tests
        // count, as RerunTimer may have cleared stopTimer while shots are still coming.
        const bool inMidUse = stopTimer || _shooting.Running();
        Attack::DestroySkill(returnObj);
        if (!inMidUse || !CasterLives()) return;
        // The clip goes too, or its events would carry on with the attack.
        caster->StopSpecial();
        // The ended volley can no longer reach its own release, and a new start would not clear
        // stopTimer.
        ReleaseCaster();
        RerunTimer();
    }

    void PreShoot() {
        _jumpPercent -= Random::Range(0.2f, 0.3f);
        HoldCaster();
        Pose(kSpitPose);
    }

    void OnShoot() { _shooting = StartRoutine(ShootRoutine()); }

    Routine ShootRoutine() {
        const auto spit = [this](int) {
            Shot shot = Gob(1, 1);
            shot.speed += 1.5f * Random::Value();
            shot.ignoreRemove = caster->IsBoss();
            // The aim is taken anew for each shot, so a volley follows a moving hero.
            Gun(*this, _bulletObject).Fire(ToTarget() + AimError(_shootRandomRange), shot);
        };
        co_await Volley(_volley.maxCount, _volley.shootDelay, spit);
        ReleaseCaster();
    }

    void PreJump() {
        _jumpPercent = 1;
        Pose(kCrouchPose);
        Gun(*this, _bulletObject).Ring(8, -135, Gob(1.2f, 2));
        Brake();
    }

    void OnJump() { StartRoutine(JumpRoutine()); }

    Routine JumpRoutine() {
        Pose(kFlightPose);
        // The direction is fixed at take-off; the leap does not follow the hero.
        caster->SetOnceVelocity(Normalized(target->Position() - caster->Position()) * _jumpSpeed);
        co_await Seconds(_jumpTime);
        Pose(kLandingPose);
    }

    void MiniShoot() {
        if (stopTimer) return;
        Gun(*this, _bulletObject).Ring(6, -180, Gob(0.8f, 1), {-20, 20});
        Brake();
        PlayEffectAt("Skill/Kraken", Position(), 0.8f, 0.7f);
        InGameUtil::ShakeCamera(0.25f, 0.3f);
    }

    /// The arguments are factors on the template's values.
    Shot Gob(float speed, float size) const {
        return {.damage = FinalDamage(), .speed = _volley.shootSpeed * speed, .size = _volley.size * size};
    }

    void Brake() { SetHeld(*caster, caster->forceOverrideVel); }

    VolleySettings _volley;
    float _shootRandomRange = 0, _jumpTime = 0, _jumpSpeed = 0;
    Prefab _bulletObject;
    /// A use is a leap when a random number up to 1 is above this.
    float _jumpPercent = 1.2f;
    RoutineHandle _shooting;
};

}  // namespace

WW_COMPONENT(BossJump);

}  // namespace ww::enemy_skills
