#include "enemy_skills/objects/enemy_summoner.h"
#include "enemy_skills/shared/attack.h"
#include "enemy_skills/shared/hazard.h"
#include "engine/core/random.h"

namespace ww::enemy_skills {
namespace {

/// A guard: a body that never walks, but circles another object and hurts the hero on touch.
class EnemyHushObject : public Enemy {
public:
    void Describe(Schema& schema) override {
        Enemy::Describe(schema);
        schema.Field("speed", _speed);
        schema.Field("minRadius", _minRadius);
        schema.Field("maxRadius", _maxRadius);
    }

    void SetBaseMoveData(Object& targetObj, float radius) {
        _targetObj = &targetObj;
        _radius = std::max(_minRadius, std::min(radius, _maxRadius));
        _angle = Random::Range(0.f, 360.f);
        StopAllRoutines();
        StartRoutine(MoveRoutine());
    }

private:
    void Spawned() override {
        // This ends every routine of the body.
        Enemy::Spawned();
        StartRoutine(MoveRoutine());
    }

    Vec2 GetMoveVelocity() override { return {}; }

    void OnTriggerStay(Collider& other) override {
        if (IsHero(other)) player->Damaged({.damage = Damage, .damager = this});
    }

    Routine MoveRoutine() {
        while (true) {
            SetPosition(_targetObj->Position() + Direction(-_angle) * _radius);
            co_await PhysicsStep();
            _angle += Time::kPhysicsStep * _speed * 180;
        }
    }

    Ref<Object> _targetObj;
    /// Half turns a second, clockwise.
    float _speed = 0;
    float _minRadius = 0, _maxRadius = 0;
    float _radius = 0, _angle = 0;
};

/// Calls guards that no ordinary hit can harm. While any is out, the caster takes half damage.
class BossSummon : public EnemySkillBase {
public:
    void Describe(Schema& schema) override {
        EnemySkillBase::Describe(schema);
        schema.Field("summonDelay", _summonDelay);
        schema.Field("summonCount", _summonCount);
        schema.Field("maxCount", _maxCount);
        schema.Required("summonInfo", _summonInfo);
        schema.Field("summonObject", _summonObject);
    }

private:
    ObjectPool& Guards() const { return ObjectMgr::Instance().GetPool(_summonObject); }

    void StartSkill(Enemy& casterEnemy, Player& targetPlayer) override {
        EnemySkillBase::StartSkill(casterEnemy, targetPlayer);
        StartRoutine(CheckEnemySummon());
        ListAsTargets(Guards());
    }

    void DestroySkill(bool returnObj) override {
        UnlistAsTargets(Guards());
        EnemySkillBase::DestroySkill(returnObj);
    }

    // The caster's next life begins with the defence of its row, without the bonus.
    void OnDisable() override { _hasShield = false; }

    void SkillFunction() override { StartRoutine(CallGuards()); }

    Routine CallGuards() {
        for (float i = 0; i < _summonCount; ++i) {
            co_await Seconds(_summonDelay);
            if (static_cast<float>(Guards().PooledObjectCount()) > _maxCount) break;
            auto& guard = Guards().GetObject<EnemyHushObject>(Position());
            InitMinion(guard, *_summonInfo, Guards(), 1);
            guard.SetBaseMoveData(Self(), caster->EntitySize() * 5);
        }
    }

    Routine CheckEnemySummon() {
        constexpr float kShield = 0.5f;
        while (true) {
            co_await Seconds(0.2f);
            const bool guarded = Guards().PooledObjectCount() > 0;
            if (std::exchange(_hasShield, guarded) != guarded)
                caster->SetDefense(caster->Defense() + (guarded ? kShield : -kShield));
        }
    }

    float _summonDelay = 0, _summonCount = 0;
    /// One more comes while no more than this many are out.
    float _maxCount = 0;
    const EnemyData* _summonInfo = nullptr;
    Prefab _summonObject;
    bool _hasShield = false;
};

}  // namespace

WW_COMPONENT(BossSummon);
WW_COMPONENT(EnemyHushObject);

}  // namespace ww::enemy_skills
