#include "battle/util/battle_sound.h"
#include "enemy_skills/shared/attack.h"
#include "enemy_skills/shared/hazard.h"
#include "engine/core/random.h"

namespace ww::enemy_skills {
namespace {

/// A beam. It is part of its caster's template, whose clips switch it on.
class EnemyLaser : public Hazard {
public:
    void Init(EnemySkillBase& caster, float damage) { Arm(caster, damage); }

private:
    void OnTriggerStay(Collider& other) override {
        if (IsHero(other)) Hurt({.delay = kContactLockout});
    }
};

/// The caster stands and burns with all its beams. The longer they have not turned, the likelier they sweep a quarter.
/// It sits on the child that carries the beams.
class BossLaser : public Pattern {
public:
    void Describe(Schema& schema) override {
        Pattern::Describe(schema);
        schema.Field("lasers", _lasers);
        schema.Field("laserDuration", _laserDuration);
        schema.Handler("OnShoot", this, &BossLaser::OnShoot);
    }

private:
    void OnStarted() override {
        for (const auto& laser : _lasers) laser->Init(*this, FinalDamage());
    }

    void SkillFunction() override {
        stopTimer = true;
        Pose(kWindUpPose);
    }

    void OnShoot() { StartRoutine(ShootRoutine()); }

    Routine ShootRoutine() {
        Pose(kAttackPose);
        PlayEffect("Skill/ElectricBall_Evo", 1, 0.5f);
        InGameUtil::ShakeCamera(0.4f, 0.3f);
        if (Random::Value() < _rotateAcc) {
            _rotateAcc = 0;
            TweenRotateBy(Self(), 90, 0.9f * _laserDuration).SetDelay(0.05f * _laserDuration).SetEase(Ease::Linear);
        }
        HoldCaster();
        _rotateAcc += Random::Range(0.1f, 0.25f);

        co_await Seconds(_laserDuration);
        co_await Recover();
        ReleaseCaster();
    }

    std::vector<Ref<EnemyLaser>> _lasers;
    float _laserDuration = 0;
    /// The chance that the next burst turns.
    float _rotateAcc = 0;
};

}  // namespace

WW_COMPONENT(BossLaser);
WW_COMPONENT(EnemyLaser);

}  // namespace ww::enemy_skills
