/*
 * Brings out minions in one of several layouts. A use from the timer, or a hit that has passed the
 * cooldown, only strikes a pose; the minions appear when the `RunSkill` handler is called, which
 * picks the layout. Two layouts run as a routine, and while it runs further calls are dropped.
 * Disabling the object empties both pools.
 */
#include "enemy_skills/objects/projectile.h"
#include "enemy_skills/shared/circle_summon.h"

namespace ww::enemy_skills {
namespace {

/// Where the circles go: around the caster, nowhere, along a shot at the hero, or boxing him in.
WW_ENUM(SummonType, Defult, Revolve, Straight, Square);

/// Calls minions, on its cooldown or when the caster is hit. They go when the caster does.
class Summon : public CircleSummon {
public:
    void Describe(Schema& schema) override {
        CircleSummon::Describe(schema);
        schema.Field("summontype", _summontype);
        schema.Field("summonRandomRadius", _summonRandomRadius);
        schema.Field("summonOnHit", _summonOnHit);
        schema.Field("useManualEnd", _useManualEnd);
        schema.Optional("straightSkillBulletObject", _straightSkillBulletObject);
        schema.Optional("bulletObject", _bulletObject);
        schema.Handler("RunSkill", this, &Summon::RunSkill);
        schema.Handler("EndSkill", this, &Summon::EndSkill);
    }

private:
    static constexpr int kPose = 9;

    void OnEnable() override {
        _summonerPool->Init(30);
        ListAsTargets(*skillObjectPool);
    }

    void OnDisable() override {
        Recall();
        UnlistAsTargets(*skillObjectPool);
    }

    void OnStarted() override {
        if (_summonOnHit) caster->OnEntityDamaged.Subscribe(this, &Summon::OnHit);
    }

    // A skill that ends while its caster lives leaves the minions out; only a dead caster's are
    // recalled here.
    void DestroySkill(bool) override {
        if (caster && !CasterLives()) Recall();
    }

    void Recall() {
        _summonerPool->ReturnAllObject();
        skillObjectPool->ReturnAllObject();
    }

    void SkillFunction() override {
        stopTimer = _useManualEnd;
        if (!_summonOnHit) Pose(kPose);
    }

    // Hands the amount back unchanged on both paths. With a cooldown of 5, a hit that passes at 12
    // shuts out those before 17.
    float OnHit(EntityBase&, EntityBase&, float amount, DamageCause) {
        if (Time::Now() < _lastTime + skillCooldown) return amount;
        if (amount > 0) Pose(kPose);
        _lastTime = Time::Now();
        return amount;
    }

    // `Revolve` matches no branch and calls nobody. `BoxIn` finishes within the call, so it never
    // holds back the next one.
    void RunSkill() {
        if (!caster || _currentCoroutine.Running()) return;
        if (_summontype == SummonType::Defult) _currentCoroutine = StartRoutine(Scattered());
        if (_summontype == SummonType::Straight) _currentCoroutine = StartRoutine(AlongShot());
        if (_summontype == SummonType::Square) BoxIn();
    }

    void EndSkill() { stopTimer = false; }

    Routine Scattered() {
        // Half the width to each side: a radius of 3 and a random radius of 1 give 2.5 to 3.5.
        const float spread = _summonRandomRadius / 2;
        for (float i = 0; i < _summonCount; ++i) {
            CreateEnemy(caster->Position() + Scatter(_summonRadius - spread, _summonRadius + spread), _bulletObject);
            co_await Seconds(_summonDelay);
        }
        // With the wait in the loop, this keeps `RunSkill` shut for two delays after the last
        // minion.
        co_await Seconds(_summonDelay);
    }

    Routine AlongShot() {
        const Ref carrier = &Place<Projectile>(_straightSkillBulletObject, Position());
        carrier->Init(*this, Normalized(ToTarget()), 10, Projectile::kStraight, caster->IsBoss(), 1.75f);
        // The carrier's place is read afresh at each step, which strings the minions out along its
        // flight. If it goes early, the rest are dropped.
        for (float i = 0; i < _summonCount && carrier->IsLive(); ++i) {
            CreateEnemy(carrier->Position(), _bulletObject);
            co_await Seconds(_summonDelay);
        }
        co_await Seconds(_summonDelay);
    }

    void BoxIn() {
        constexpr float kSpacing = 1.2f;
        // Eight of the nine grid points, without the hero's own spot: the sides are 1.2 away, the
        // corners about 1.7.
        for (const float x : {-kSpacing, 0.f, kSpacing})
            for (const float y : {-kSpacing, 0.f, kSpacing})
                if (x != 0 || y != 0) CreateEnemy(target->Position() + Vec2{x, y}, _bulletObject);
    }

    void EnemyInit(Enemy& minion) override {
        minion.Self().SetParent(&Battle().Self());
        CircleSummon::EnemyInit(minion);
    }

    SummonType _summontype = SummonType::Defult;
    float _summonRandomRadius = 0;
    bool _summonOnHit = false;
    /// Each use holds the cooldown until the clip calls `EndSkill`.
    bool _useManualEnd = false;
    Prefab _straightSkillBulletObject, _bulletObject;
    /// When a hit last passed the cooldown.
    float _lastTime = 0;
    RoutineHandle _currentCoroutine;
};

}  // namespace

WW_COMPONENT(Summon);

}  // namespace ww::enemy_skills
