/*
 * Takes the caster through a dive, a chase and a surfacing, with its collision off from the dive
 * until the closing shower. StartDirt begins the routine that runs the rest and holds the cooldown
 * until the end. Broken ground comes from skillObjectPool and rocks from _rockObjectPool, and both
 * the tosses and the shower go through Shoot.
 */
#include "battle/util/battle_sound.h"
#include "enemy_skills/objects/mole_dirt.h"
#include "enemy_skills/shared/hazard_pattern.h"
#include "enemy_skills/shared/rock_fan.h"

namespace ww::enemy_skills {
namespace {

/// The caster burrows out of reach and chases the hero, leaving broken ground and tossing stones. It comes up in a
/// shower of rocks.
class MoleSkill : public HazardPattern {
public:
    void Describe(Schema& schema) override {
        HazardPattern::Describe(schema);
        _rocks.Describe(schema);
        schema.Field("minCount", _count.min);
        schema.Field("maxCount", _count.max);
        schema.Field("rockObjectPool", _rockObjectPool);
        schema.Field("dirtSize", _dirtSize);
        schema.Field("moveDuration", _moveDuration);
        schema.Field("summonDelay", _summonDelay);
        schema.Field("speed", _speed);
        schema.Handler("StartDirt", this, &MoleSkill::StartDirt);
    }

private:
    static constexpr int kDivePose = 10, kBurrowPose = 11, kSurfacePose = 1;
    static constexpr float kTossInterval = 0.5f, kTossVigour = 0.75f;

    void OnStarted() override { _rockObjectPool->Init(30); }

    void SkillFunction() override {
        caster->SetUseCollision(false);
        Pose(kDivePose);
    }

    void StartDirt() {
        stopTimer = true;
        StartRoutine(DirtRoutine());
    }

    Routine DirtRoutine() {
        Pose(kBurrowPose);
        PlayEffectAt("Skill/Kraken", Position(), 0.8f, 0.7f);
        co_await Chase();

        // Chase leaves the forced velocity switched on, so the release has to follow it before the
        // caster surfaces.
        ReleaseCaster();
        Pose(kSurfacePose);
        co_await Seconds(0.2f);
        PlayEffectAt("Skill/Meteor", Position(), 0.7f, 0.8f);
        Shoot(1);
        // Collision returns only after the shower, so the caster stays out of reach for the 0.2
        // seconds of surfacing too.
        caster->SetUseCollision(true);
        stopTimer = false;
    }

    Routine Chase() {
        // The dirt clock starts full, so the first piece is laid on the first step, while the
        // first toss waits out a whole interval.
        float sinceDirt = _summonDelay, untilToss = kTossInterval;
        for (float left = _moveDuration; left > 0; left -= Time::kPhysicsStep) {
            co_await PhysicsStep();
            sinceDirt += Time::kPhysicsStep;
            untilToss -= Time::kPhysicsStep;
            if (untilToss < 0) {
                untilToss = kTossInterval;
                Shoot(kTossVigour);
            }
            caster->forceOverrideVel = true;
            // Worked out again on each step, so the chase follows the hero's turns and any change
            // in his speed.
            caster->overrideVel =
                Normalized(target->Position() - caster->Position()) * (target->FinalMoveSpeed() * _speed);
            if (sinceDirt >= _summonDelay) {
                // Time past the delay is dropped, not carried over, so the gap rounds up to whole
                // steps: with steps of 0.02 and a delay of 0.05, a piece is laid every 0.06
                // seconds.
                sinceDirt = 0;
                Place<MoleDirt>(*skillObjectPool, caster->Position()).Init(*this, _dirtSize * 0.9f, FinalDamage());
            }
        }
    }

    // The number of rocks is drawn afresh for each throw; tosses on the way use less vigour than
    // the final shower.
    void Shoot(float vigour) { _rocks.Throw(*this, *_rockObjectPool, Position(), _count.Draw(), vigour); }

    RockFan _rocks;
    RockFan::Span _count;
    Ref<ObjectPool> _rockObjectPool;
    float _dirtSize = 1, _moveDuration = 0, _summonDelay = 0;
    /// A factor on the hero's speed, which the caster's own multiplies again.
    float _speed = 7.5f;
};

}  // namespace

WW_COMPONENT(MoleSkill);

}  // namespace ww::enemy_skills
