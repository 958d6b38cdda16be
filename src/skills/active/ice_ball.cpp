/*
 * Throws balls at the nearest enemies in view and keeps them bouncing off bodies, the view's edges
 * and the fence until their time is up. A ball thrown evolved also calls back into the skill on
 * contact, and the skill sends out a ring of shards from a second pool. Shards fly straight and go
 * back to that pool when their flight ends or at the first body.
 */
#include "battle/util/unpaused.h"
#include "engine/core/random.h"
#include "skills/active/active_skill.h"
#include "skills/active/bouncing_ball.h"
#include "skills/aliment/aliments.h"

namespace ww::skills {
namespace {

/// Throws balls of ice that bounce about the screen. Evolved, each hit also scatters shards that chill.
class IceBall : public ActiveSkill {
public:
    IceBall() : ActiveSkill(SkillID::IA_IceBall, SkillID::IP_Exp) {}

    void Describe(Schema& schema) override {
        ActiveSkill::Describe(schema);
        schema.Field("iceBallBPool", _iceBallBPool);
    }

    void StartSkill(Player& targetPlayer, int startLevel) override {
        ActiveSkill::StartSkill(targetPlayer, startLevel);
        _iceBallBPool->Init(50);
    }

    void DestroySkill() override {
        _iceBallBPool->ReturnAllObject();
        ActiveSkill::DestroySkill();
    }

    void SpawnIceBullet(Vec2 position, Vec2 direction, float speed);

private:
    void ApplyRow(const SkillRow& row) override {
        _damage = row[0];
        skillCooldown = row[1];
        _maxCount = row.Count(2);
        _shootDelay = row[3];
        _shootSpeed = row[4];
        _size = row[5];
        _iceBulletDamage = row[6];
        _duration = row[7];
    }

    void SkillFunction() override {
        const EnemyList enemies = InGameUtil::GetEntitiesInScreen(
            {.sort = InGameUtil::Sort::Nearest, .from = Position(), .maxCount = _maxCount});
        // The list is copied into the volley, whose later shots may come after this function has
        // returned. Shots beyond its end take a random direction.
        FireVolley(_maxCount, FinalDelay(_shootDelay), [this, enemies](int shot) {
            Shoot(shot < std::ssize(enemies) ? AimAt(enemies[shot]) : Direction(Random::Value() * 360));
        });
    }

    void Shoot(Vec2 direction);

    Ref<ObjectPool> _iceBallBPool;
    float _damage = 0, _shootDelay = 0, _shootSpeed = 0, _size = 0, _iceBulletDamage = 0, _duration = 0;
    int _maxCount = 0;
};

/// The ball.
class IceBallA : public BouncingBall {
public:
    void Init(IceBall& skill, Vec2 direction, float damage, float speed, float size, float duration) {
        Arm(skill, damage, direction, speed);
        Launch();
        // Settled at the throw: a ball already in the air does not start bursting when the skill
        // evolves.
        _burster = skill.IsEvolved() ? &skill : nullptr;
        Self().SetLocalScale({});
        TweenScale(Self(), size, 0.15f);
        PlayEffect("Skill/Iceball", 0.4f);
        _anim->Play(_burster ? "IceBall_IdleType2" : "IceBall_IdleType1");
        StartRoutine(MoveCoroutine(std::min(duration, kLongestLife)));
    }

private:
    static constexpr float kLongestLife = 10;
    /// The least time between two bursts.
    static constexpr float kSpikeCooldown = 0.3f;

    Routine MoveCoroutine(float life) {
        // Counted down after an unpaused step, so a pause does not use up the ball's life.
        for (; life >= 0; life -= Time::kPhysicsStep) {
            co_await UnpausedStep();
            const bool outside = !InGameUtil::CheckCameraPos(Position());
            if (outside && _skill->IsEvolved()) PlayEffectAt("Skill/Iceball_HitEvo", Position());
            // The fence is checked only on a step without a turn, so that one step does not flip
            // the direction twice. Roll comes last and so uses the final direction.
            if (!Steer(InGameUtil::GetCameraPos(Position()))) KeepInArena();
            Roll();
        }
        TweenScale(Self(), 0, 0.3f).OnComplete(this, &PlayerSkillObject::ReturnObject);
    }

    void OnTriggerEnter(Collider& other) override {
        PlayerSkillObject::OnTriggerEnter(other);
        // The flip shows up in the next Steer, which answers it with a boost.
        if (other.Get<EntityBase>()) BounceOff(other.Position());
        // Contact with anything that the trigger meets can burst the ball, but not within 0.3
        // seconds of the last burst.
        if (_burster && Time::Now() - _prevSpike >= kSpikeCooldown) Burst();
    }

    void Burst() {
        _prevSpike = Time::Now();
        PlayEffectAt("Skill/Iceball_HitEvo2", Position());
        _anim->Restart("IceBall_IdleType3");
        // Six shards, from 0 to 300 degrees. They take one and a half times the ball's plain
        // speed, without the boost of the moment.
        for (float angle = 0; angle < 360; angle += 60)
            _burster->SpawnIceBullet(Position(), Direction(angle), _speed * 1.5f);
    }

    /// The skill, when the ball was thrown evolved.
    Ref<IceBall> _burster;
    float _prevSpike = 0;
};

/// A shard, which is spent on the first body that it touches.
class IceBallB : public PlayerSkillObject {
public:
    void Describe(Schema& schema) override {
        PlayerSkillObject::Describe(schema);
        schema.Field("collider", _collider);
    }

    void Init(SkillBase& skill, ObjectPool& pool, Vec2 direction, float damage, float speed) {
        Arm(skill, damage, direction, speed);
        _pool = &pool;
        _sprite->SetAlpha(0);
        TweenAlpha(*_sprite, 1, 0.1f).SetEase(Ease::InSine);
        Face(direction);
        LeaveHero();
        StartRoutine(MoveCoroutine());
    }

private:
    Routine MoveCoroutine() {
        // For its first frame the shard cannot touch anything.
        _collider->SetEnabled(false);
        co_await UnpausedFrame();
        _collider->SetEnabled(true);
        co_await Fly(3);
        // The shard was taken from the skill's second pool, so that is where it goes back.
        _pool->ReturnObject(Self());
    }

    void OnTriggerEnter(Collider& other) override {
        PlayerSkillObject::OnTriggerEnter(other);
        const auto body = other.Get<EntityBase>();
        if (!body) return;
        AlimentBase::AddAliment<Cold>(*body, -1, 3, 1);
        _pool->ReturnObject(Self());
    }

    Ref<Collider> _collider;
    Ref<ObjectPool> _pool;
};

void IceBall::Shoot(Vec2 direction) {
    // The life grows with the hero's shot speed, not with his duration bonus.
    Take<IceBallA>(Position())
        .Init(*this, direction, _damage * player->Damage, _shootSpeed * player->shotSpeedMultiply,
              _size * player->rangeMultiply, _duration * player->shotSpeedMultiply);
}

void IceBall::SpawnIceBullet(Vec2 position, Vec2 direction, float speed) {
    auto& shard = _iceBallBPool->GetObject<IceBallB>(position);
    // Unlike the ball, a shard does not grow into its size, so the scale is set here outright.
    shard.Self().SetLocalScale(Vec2(_size * player->rangeMultiply));
    // The damage uses the hero's bonus at the burst, whereas the ball keeps the one from its
    // throw.
    shard.Init(*this, *_iceBallBPool, direction, _iceBulletDamage * player->Damage, speed);
}

}  // namespace

WW_COMPONENT(IceBall);
WW_COMPONENT(IceBallA);
WW_COMPONENT(IceBallB);

}  // namespace ww::skills
