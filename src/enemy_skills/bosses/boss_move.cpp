#include "battle/util/battle_sound.h"
#include "battle/util/unpaused.h"
#include "enemy_skills/shared/attack.h"
#include "enemy_skills/shared/hazard.h"
#include "engine/core/random.h"

namespace ww::enemy_skills {
namespace {

/// The caster charges off on a diagonal and bounces round the arena, proof against hits, until it is out of breath or
/// has rammed the hero.
class BossMove : public StartOnceAttack {
public:
    void Describe(Schema& schema) override {
        StartOnceAttack::Describe(schema);
        schema.Field("rushTime", _rushTime);
        schema.Field("rushSpeed", _rushSpeed);
        schema.Field("collider", _collider);
        schema.Handler("StartRush", this, &BossMove::StartRush);
        schema.Handler("UnPoseComplete", this, &BossMove::UnPoseComplete);
    }

private:
    static constexpr int kWindUpPose = 10, kChargePose = 11, kRecoverPose = 12;
    /// The entry of the caster's event list that follows a charge which has missed.
    static constexpr int kMissedEvent = 1;

    void SkillFunction() override {
        HoldCaster();
        stopTimer = true;
        Pose(kWindUpPose);
    }

    void StartRush() {
        Pose(kChargePose);
        PlayEffectAt("Skill/Fireball_InitEvo", Position(), 1, 0.6f);
        StartRoutine(MoveRoutine());
    }

    Routine MoveRoutine() {
        const float speed = target->FinalMoveSpeed() * _rushSpeed;
        const float slant = Random::Range(30.f, 60.f);
        _dir = Direction(slant + 90 * static_cast<float>(Random::Range(0, 3)));
        _forceStop = false;
        SetCharging(true);

        const Rect arena = Battle().finalRect();
        const Rect box{arena.min + caster->EntitySize(), arena.max - caster->EntitySize()};
        for (float left = _rushTime; left > 0 && !_forceStop; left -= Time::kPhysicsStep) {
            if (left < _rushTime) BounceWithin(box);
            caster->overrideVel = _dir * speed;
            caster->ForceDirSet(_dir.x < 0);
            co_await UnpausedStep();
        }

        if (!_forceStop) caster->RunEvent(kMissedEvent);
        Pose(kRecoverPose);
        HoldCaster();
        stopTimer = false;
        SetCharging(false);
    }

    void BounceWithin(const Rect& box) {
        for (const int axis : {0, 1}) {
            if (caster->Position()[axis] < box.min[axis]) _dir[axis] = std::abs(_dir[axis]);
            if (caster->Position()[axis] > box.max[axis]) _dir[axis] = -std::abs(_dir[axis]);
        }
    }

    void SetCharging(bool charging) {
        caster->skipClamp = charging;
        caster->SetUseCollision(!charging);
        _collider->SetEnabled(charging);
    }

    void UnPoseComplete() { ReleaseCaster(); }

    void OnTriggerStay(Collider& other) override {
        if (!IsHero(other)) return;
        _forceStop = true;
        RamHero(*this, _dir * 3.f, 30);
    }

    /// The longest charge, in seconds.
    float _rushTime = 0;
    /// A multiple of the hero's speed. The caster's own speed is a further factor.
    float _rushSpeed = 3;
    Ref<Collider> _collider;
    Vec2 _dir{};
    bool _forceStop = false;
};

}  // namespace

WW_COMPONENT(BossMove);

}  // namespace ww::enemy_skills
