/*
 * Drops turrets behind the moving hero and lets them wait for him to stop. A turret's coroutine
 * either runs out of waiting time and goes without a shot, or aims where he faces and fires for a
 * set time. Both ways end in the Disable trigger, and the OnAnimEnd handler is what returns the
 * turret.
 */
#include "battle/util/unpaused.h"
#include "enemy_skills/shared/flight.h"
#include "skills/active/active_skill.h"
#include "skills/base/player_skill_object.h"

namespace ww::skills {
namespace {

/// A turret. It drifts until the hero stops, and then fires the way he faces: itself, or once evolved a flame.
class FactoryBullet : public PlayerSkillObject {
public:
    void Describe(Schema& schema) override {
        PlayerSkillObject::Describe(schema);
        schema.Field("rigidbody", _rigidbody);
        schema.Field("tailAnimator", _tailAnimator);
        schema.Field("tailSprite", _tailSprite);
        schema.Handler("SetIndependent", this, &FactoryBullet::SetIndependent);
        schema.Handler("OnAnimEnd", this, &FactoryBullet::ReturnObject);
    }

    void Init(SkillBase& skill, Vec2 direction, float size, float damage, float duration, float speed,
              float destroyTime) {
        Arm(skill, damage, direction, speed);
        _evolved = skill.IsEvolved();
        _anim->SetBool("IsEvo", _evolved);
        _anim->Play("Start");
        LeaveHero();
        Self().SetLocalScale(Vec2(2 * size));
        // A reused turret may still have the tail of its last flight.
        SetTail(0);
        StartRoutine(TurretRoutine(destroyTime, duration));
    }

private:
    static constexpr float kTurnTime = 0.333f;

    Routine TurretRoutine(float wait, float duration) {
        const Ref<Player> hero = _skill->player;
        enemy_skills::PauseBrake brake;
        while (wait > 0) {
            co_await EndOfFrame();
            // Held frames do not count against the waiting time.
            if (brake.Holds(*_rigidbody)) continue;
            if (!hero->isMove) {
                // The facing is copied at the moment he stops, so turning later does not move the
                // aim.
                co_await Aim(hero->Direction);
                co_await Fire(duration);
                break;
            }
            _rigidbody->AddForce(_dir * (_evolved ? 0.5f : 0.05f));
            wait -= Time::Delta();
        }
        _anim->SetTrigger("Disable");
    }

    Routine Aim(Vec2 aim) {
        _dir = aim;
        // Ends the drift, so that the turret stays put while it turns.
        _rigidbody->Sleep();
        // An ordinary turret swings round over a third of a second; an evolved one waits that long
        // and then snaps. Either is done within the 0.5 seconds of the two waits below, before
        // firing begins.
        TweenRotate(Self(), Heading(aim), _evolved ? 0 : kTurnTime).SetDelay(_evolved ? kTurnTime : 0);
        co_await Seconds(0.1f);
        _anim->SetTrigger("Shoot");
        if (_evolved) PlayEffectAt("Skill/Factory_ShootEvo", Position(), 0.8f);
        co_await Seconds(0.4f);
        if (!_evolved) PlayEffectAt("Skill/Factory_Shoot", Position());
    }

    Routine Fire(float remaining) {
        while (remaining >= 0) {
            co_await UnpausedFrame();
            remaining -= Time::Delta();
            // The evolved turret stays in place and only waits out the time, while its trigger
            // goes on hitting.
            if (_evolved) continue;
            const float way = _speed * Time::Delta();
            SetPosition(Position() + _dir * way);
            // The tail grows by three quarters of the way flown, so 2 units add 1.5.
            SetTail(_tailSprite->Size().y + way * 0.75f);
        }
    }

    void OnTriggerStay(Collider& other) override {
        if (const auto body = other.Get<EntityBase>()) Hit(*body);
    }

    void SetIndependent() { _tailAnimator->SetTrigger("Shoot"); }
    void SetTail(float length) { _tailSprite->SetSize({_tailSprite->Size().x, length}); }

    Ref<Rigidbody> _rigidbody;
    Ref<Animator> _tailAnimator;
    Ref<SpriteRenderer> _tailSprite;
    bool _evolved = false;
};

/// The running hero drops turrets behind him.
class Factory : public ActiveSkill {
public:
    Factory() : ActiveSkill(SkillID::IA_Factory, SkillID::IP_Gold) {}

    void Describe(Schema& schema) override {
        ActiveSkill::Describe(schema);
        schema.Required("duration", _duration);
        schema.Required("speed", _speed);
    }

private:
    void ApplyRow(const SkillRow& row) override {
        _damage = row[0];
        skillCooldown = row[1];
        _range = row[2];
        _destroyTime = row[3];
    }

    void SkillFunction() override {
        // Cleared first, so that a use while the hero stands still ends too, with nothing dropped.
        isRunning = false;
        if (!player->isMove) return;
        Take<FactoryBullet>(Position())
            .Init(*this, -player->Direction, _range * player->rangeMultiply, _damage * player->Damage,
                  _duration * player->durationMultiply, _speed, _destroyTime);
    }

    float _damage = 0, _range = 0;
    /// How long a turret waits for the hero to stop, and how long it fires.
    float _destroyTime = 0, _duration = 0;
    float _speed = 0;
};

}  // namespace

WW_COMPONENT(Factory);
WW_COMPONENT(FactoryBullet);

}  // namespace ww::skills
