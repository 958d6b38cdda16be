/*
 * Keeps pooled balls moving about the view, where their contact hurts, and once evolved draws
 * damaging beams between them. The skill owns the figures; balls and beams call back into it when
 * they touch something, so the damage is worked out at that moment. A ball runs its own endless
 * coroutine, while a beam refits itself to its two ends each frame until its Disable handler is
 * called. That call returns the beam and clears the running flag.
 */
#include "battle/util/unpaused.h"
#include "engine/core/random.h"
#include "skills/active/active_skill.h"
#include "skills/active/bouncing_ball.h"

namespace ww::skills {
namespace {

class ElectricBallObject;

/// Ball lightning that roams the screen for good. Evolved, there are two, and at each cooldown beams join them to each
/// other and to the hero.
class ElectricBall : public ActiveSkill {
public:
    ElectricBall() : ActiveSkill(SkillID::IA_ElectricBall, SkillID::IP_Cooldown) {}

    void Describe(Schema& schema) override {
        ActiveSkill::Describe(schema);
        schema.Field("chainObjectPool", _chainObjectPool);
    }

    void StartSkill(Player& targetPlayer, int startLevel) override {
        ActiveSkill::StartSkill(targetPlayer, startLevel);
        _chainObjectPool->Init(3);
        _ball.clear();
        SpawnBall();
    }

    void DestroySkill() override {
        _chainObjectPool->ReturnAllObject();
        ActiveSkill::DestroySkill();
    }

    float Size() const { return _size; }
    /// Slowing the hero does not slow the balls.
    float Speed() const { return _speedMultiply * std::max(player->MoveSpeed, player->FinalMoveSpeed()); }

    void Damage(Collider& other) { Shock(other, _damage); }
    void EvoDamage(Collider& other) { Shock(other, _evoDamage); }

    /// The first beam to end starts the cooldown.
    void ReturnChain(Object& beam) {
        _chainObjectPool->ReturnObject(beam);
        isRunning = false;
    }

private:
    void ApplyRow(const SkillRow& row) override {
        _damage = row[0];
        _size = row[1] * player->rangeMultiply;
        _speedMultiply = row[2];
        _evoDamage = row[3];
    }

    void OnUpgraded() override { IsEvolved() ? SpawnBall() : RefreshBalls(); }
    void EvolutionSkillFunction() override;
    void SpawnBall();
    void RefreshBalls();

    void Shock(Collider& other, float factor) {
        if (const auto body = other.Get<EntityBase>())
            Strike(*body, {.damage = factor * player->Damage, .delay = 0.5f});
    }

    Ref<ObjectPool> _chainObjectPool;
    std::vector<Ref<ElectricBallObject>> _ball;
    float _damage = 0, _size = 0, _speedMultiply = 0, _evoDamage = 0;
};

class ElectricBallObject : public BouncingBall {
public:
    void Describe(Schema& schema) override {
        BouncingBall::Describe(schema);
        schema.Field("collider", _col);
        schema.Field("ballSprite", _ballSprite);
        schema.Field("rangeSprite", _rangeSprite);
    }

    void Init(ElectricBall& skill, Vec2 direction) {
        // The armed damage is 0 because contact goes through the skill, which uses its own current
        // figure. The speed is not set here either: SpawnBall calls CheckLevel right after, before
        // the first step.
        Arm(skill, 0, direction);
        _owner = &skill;
        Launch();
        Summon();
        StartRoutine(MoveCoroutine());
    }

    /// Takes the skill's size, and draws a new speed.
    void CheckLevel() {
        // With a skill speed of 4 the ball gets between 4 and 5.
        _speed = Random::Range(_owner->Speed(), _owner->Speed() * 1.25f);
        _rangeSprite->SetLocalScale(Vec2(_owner->Size() * 0.75f));
        _col->SetRadius(_owner->Size());
    }

    void RunAnim() { _anim->SetTrigger("Run"); }

private:
    void Summon() {
        Self().SetLocalScale({});
        TweenScale(Self(), 1, 0.35f);
    }

    Routine MoveCoroutine() {
        while (true) {
            co_await UnpausedStep();
            Self().SetLocalScale(Vec2(_owner->player->rangeMultiply));
            // A ball that the view has left behind starts again from the skill's position. It
            // keeps its direction and does not steer or roll in this step.
            if (!InGameUtil::CheckCameraPos(Position(), 0.1f)) {
                Summon();
                SetPosition(_owner->Position());
                continue;
            }
            Steer(InGameUtil::GetCameraPos(Position()));
            Roll();
            // The spin follows the signs of the direction: (0.7, -0.7) turns the sprite by -_speed
            // degrees a step, (0.7, 0.7) by +_speed. A bounce that flips one axis therefore
            // reverses it.
            const float spin = _dir.x * _dir.y < 0 ? -_speed : _speed;
            _ballSprite->SetLocalRotation(std::fmod(_ballSprite->LocalRotation() + spin, 360.f));
        }
    }

    void OnTriggerStay(Collider& other) override { _owner->Damage(other); }

    Ref<CircleCollider> _col;
    Ref<Object> _ballSprite, _rangeSprite;
    Ref<ElectricBall> _owner;
};

/// A ball's second trigger, which meets only its like.
class ElectricBallBounce : public Component {
public:
    void Describe(Schema& schema) override { schema.Field("obj", _obj); }

private:
    void OnTriggerEnter(Collider& other) override {
        if (other.Get<ElectricBallBounce>()) _obj->BounceOff(other.Position());
    }

    Ref<ElectricBallObject> _obj;
};

/// A beam from the ball that it hangs under to a target, for as long as its clip lasts.
class ElectricBallLightning : public Component {
public:
    void Describe(Schema& schema) override {
        schema.Field("sprite", _sprite);
        schema.Field("collider", _collider);
        schema.Handler("Disable", this, &ElectricBallLightning::Disable);
    }

    void Init(ElectricBall& skill, Object& ball, Object& target) {
        _skill = &skill;
        _target = &target;
        // As a child of the ball at local zero, the beam follows its near end by itself.
        Self().SetParent(&ball, Keep::Local);
        Self().SetLocalPosition({});
        // Fits the beam at once, so that it does not show the span of its last use.
        ResetSize();
    }

private:
    void LateUpdate() override { ResetSize(); }

    void ResetSize() {
        const Vec2 span = _target->Position() - Position();
        const float range = _skill->player->rangeMultiply;
        Self().SetRotation(Heading(span));
        Self().SetLocalScale(Vec2(range));
        // The ball has that scale too.
        const float length = Length(span) / (range * range);
        // With a range of 2 and a span of 8 the length is 2, which the two scales of 2 bring back
        // to 8.
        _sprite->SetSize({1, length});
        // The width is divided once and scaled twice, so it grows with the range: 0.4 for a range
        // of 2, which comes out as 1.6.
        _collider->SetSize({0.8f / range, length});
        // A box is centred on its offset, so half the length puts one end on the ball.
        _collider->SetOffset({0, length / 2});
    }

    void OnTriggerStay(Collider& other) override { _skill->EvoDamage(other); }
    void Disable() { _skill->ReturnChain(Self()); }

    Ref<SpriteRenderer> _sprite;
    Ref<BoxCollider> _collider;
    Ref<ElectricBall> _skill;
    Ref<Object> _target;
};

void ElectricBall::SpawnBall() {
    PlayEffect("Skill/ElectricBall", 0.35f, 1, 0.2f);
    auto& ball = Take<ElectricBallObject>(Position());
    // The count is taken before this ball joins the list, so the first leaves at 135 degrees and
    // the second at 225, on different diagonals.
    ball.Init(*this, Direction(135 + 90 * static_cast<float>(_ball.size())));
    _ball.emplace_back(&ball);
    RefreshBalls();
}

void ElectricBall::RefreshBalls() {
    for (const auto& ball : _ball) ball->CheckLevel();
}

void ElectricBall::EvolutionSkillFunction() {
    PlayEffect("Skill/ElectricBall_Evo", 0.4f);
    for (size_t i = 0; i < _ball.size(); ++i) {
        ElectricBallObject& ball = *_ball[i];
        ball.RunAnim();
        ball.CheckLevel();
        // The index one past the last stands for the hero. Two balls give three beams: first to
        // second, first to hero, second to hero.
        for (size_t j = i + 1; j <= _ball.size(); ++j)
            _chainObjectPool->GetObject<ElectricBallLightning>(ball.Position())
                .Init(*this, ball.Self(), j < _ball.size() ? _ball[j]->Self() : player->Self());
    }
}

}  // namespace

WW_COMPONENT(ElectricBall);
WW_COMPONENT(ElectricBallObject);
WW_COMPONENT(ElectricBallBounce);
WW_COMPONENT(ElectricBallLightning);

}  // namespace ww::skills
