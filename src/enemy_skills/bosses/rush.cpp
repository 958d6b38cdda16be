#include "battle/util/battle_sound.h"
#include "enemy_skills/objects/enemy_barrier.h"
#include "enemy_skills/shared/attack.h"
#include "enemy_skills/shared/gun.h"
#include "engine/core/random.h"

namespace ww::enemy_skills {
namespace {

/// The caster runs off the arena's left side, dashes across at the hero's height a few times, and comes home.
class Rush : public StartOnceAttack {
public:
    void Describe(Schema& schema) override {
        StartOnceAttack::Describe(schema);
        schema.Field("rushSpeed", _rushSpeed);
        schema.Field("rushCount", _rushCount);
        schema.Field("skillCol", _skillCol);
        schema.Field("warningAnim", _warningAnim);
        schema.Field("bulletObject", _bulletObject);
        schema.Field("flip", _flip);
        schema.Field("barrierMode", _barrierMode);
        schema.Field("barrierSize", _barrierSize);
        schema.Field("barrierDuration", _barrierDuration);
        schema.Field("barrierDamage", _barrierDamage);
        schema.Field("barrierDelay", _barrierDelay);
    }

private:
    static constexpr int kRunPose = 1;
    /// Seconds: a lane shows this long, and stands still for the last of them.
    static constexpr float kWarning = 1.2f, kLaneFixed = 0.2f;

    void OnStarted() override {
        _skillCol->SetEnabled(false);
        _start = caster->Position();
        if (_barrierMode) StartRoutine(SummonObj());
    }

    void SkillFunction() override { StartRoutine(RushProgress()); }

    Routine RushProgress() {
        const Rect arena = Battle().finalRect();
        const float runUp = 0.4f * arena.Size().x;
        const float left = arena.min.x - runUp, right = arena.max.x + runUp;

        stopTimer = true;
        SetRushing(true);
        HoldCaster();
        caster->ForceDirSet(!_flip);
        Shoot();
        Pose(kRunPose);
        co_await Withdraw(left);

        caster->ForceDirSet(_flip);
        _dashing = true;
        for (int dash = 0; dash < _rushCount; ++dash) {
            co_await TakeAim(left);
            Launch();
            for (int third = 1; third <= 2; ++third) {
                co_await DashTo(arena.min.x + 0.333f * static_cast<float>(third) * arena.Size().x);
                Shoot();
            }
            co_await DashTo(right);
        }

        MoveTo({left, _start.y});
        _warningAnim->Restart("Ready");
        co_await Seconds(kWarning);
        Launch();
        co_await DashTo(_start.x);
        Shoot();
        _dashing = false;

        SetRushing(false);
        ReleaseCaster();
        co_await EndOfFrame();
        // A walk would replace the death clip, and the body would never leave.
        if (CasterLives()) caster->baseEntityAnimator->Play("EntityWalk", BodyLayer::kBase);
        caster->StopSpecial();
        stopTimer = false;
    }

    Routine Withdraw(float x) {
        for (_spot = caster->Position(); _spot.x > x; co_await PhysicsStep()) MoveTo(_spot - Stride(1.5f));
    }

    Routine TakeAim(float x) {
        _warningAnim->Restart("Ready");
        for (float left = kWarning; left > 0; left -= Time::kPhysicsStep) {
            if (left >= kLaneFixed) MoveTo({x, target->Position().y});
            co_await PhysicsStep();
        }
    }

    void Launch() {
        _warningAnim->Play("Run");
        PlayEffect("InGame/BossAppear", 0.6f, 1.3f);
    }

    Routine DashTo(float x) {
        while (_spot.x < x) {
            co_await PhysicsStep();
            Pose(kRunPose);
            MoveTo(_spot + Stride(_rushSpeed));
        }
    }

    /// One physics step at a multiple of the hero's speed.
    Vec2 Stride(float factor) const { return kRight * (target->FinalMoveSpeed() * factor * Time::kPhysicsStep); }

    void MoveTo(Vec2 spot) { caster->SetPosition(_spot = spot); }

    void SetRushing(bool rushing) {
        _skillCol->SetEnabled(rushing);
        if (caster) caster->skipClamp = rushing;
    }

    void Shoot() { Gun(*this, _bulletObject).Ring(12, -135, {.damage = FinalDamage(), .speed = 12, .size = 2}); }

    Routine SummonObj() {
        while (CasterLives()) {
            Place<EnemyBarrier>(*skillObjectPool, Position())
                .Init(*this, _barrierSize, _barrierDamage * caster->Damage, _barrierDuration);
            co_await Seconds(_dashing ? _barrierDelay / _rushSpeed : _barrierDelay);
        }
    }

    void ReturnObject(Object& barrier) override { skillObjectPool->ReturnObject(barrier); }

    void OnCollisionStay(Collider& other) override {
        if (IsHero(other)) RamHero(*this, Random::Value() < 0.5f ? -kUp : kUp, 100);
    }

    void OnDisable() override { SetRushing(false); }

    /// A multiple of the hero's speed.
    float _rushSpeed = 1;
    int _rushCount = 3;
    Ref<Collider> _skillCol;
    Ref<Animator> _warningAnim;
    Prefab _bulletObject;
    /// It faces left in the dashes.
    bool _flip = false;

    bool _barrierMode = false;
    float _barrierSize = 1, _barrierDuration = 1, _barrierDamage = 1, _barrierDelay = 1;

    /// Its home, and where the rush has put it: nothing that it runs into may push it off its lane.
    Vec2 _start{}, _spot{};
    bool _dashing = false;
};

}  // namespace

WW_COMPONENT(Rush);

}  // namespace ww::enemy_skills
