/*
 * Keeps a ring of drones turning about the hero for a timed round, or without end once evolved.
 * The skill takes the drones from the pool hidden, spreads their start angles evenly and hands
 * them the round's figures. From there a coroutine in each drone places it, carries its trail and
 * sparks along, and starts the fade. The end of that fade hides the drone again and clears the
 * skill's running flag.
 */
#include "battle/util/unpaused.h"
#include "skills/active/active_skill.h"
#include "skills/base/player_skill_object.h"

namespace ww::skills {
namespace {

/// Circles the hero clockwise, pushing enemies away and wiping out their bullets.
class DefenderDrone : public PlayerSkillObject {
public:
    struct Round {
        /// Clockwise from the top, in degrees.
        float startAngle;
        /// Half turns a second.
        float speed;
        float damage, duration, knockback;
    };

    void Describe(Schema& schema) override {
        PlayerSkillObject::Describe(schema);
        schema.Field("collider", _collider);
        schema.Field("trail", _trail);
        schema.Field("evoTrail", _evoTrail);
        schema.Field("particles", _particles);
    }

    /// Hides it until its next round.
    void ForceStop() {
        // Running routines and tweens go first, so that an old fade or the delayed trail switch
        // cannot act on the drone once it is hidden.
        StopAllRoutines();
        KillTweensUnder(Self());
        _sprite->SetAlpha(0);
        _collider->SetEnabled(false);
        _particles->Self().SetActive(false);
        for (const auto& trail : {_trail, _evoTrail}) trail->Self().SetActive(false);
    }

    void StartRound(SkillBase& skill, const Round& round) {
        Arm(skill, round.damage, {}, round.speed);
        ForceStop();
        _knockback = round.knockback;
        // Starts from the present place, so that the first step does not shift the trail by all
        // that the hero has walked since the last round.
        _lastFramePosition = skill.Position();
        _anim->Play(skill.IsEvolved() ? "DroneEvo" : "DroneNormal");
        _particles->Self().SetActive(skill.IsEvolved());
        Self().SetLocalScale(Vec2(kSize));
        StartRoutine(MoveCoroutine(round.startAngle, round.duration));
    }

private:
    static constexpr float kSize = 1.5f, kRadius = 3, kFadeTime = 0.25f;

    Routine MoveCoroutine(float angle, float timer) {
        SetTransform(angle);
        FadeIn();
        // An ordinary round runs 0.25 seconds past its duration, so that the drone still circles
        // while it fades. A duration of 4 ends near 4.25.
        for (bool leaving = false; _skill->IsEvolved() || timer > -kFadeTime;) {
            co_await UnpausedStep();
            SetTransform(angle);
            CarryEffects();
            // At a speed of 2 this is 360 degrees a second, one full circle. The remainder keeps
            // the angle from growing without bound on an evolved drone.
            angle = std::fmod(angle + Time::kPhysicsStep * _speed * 180, 360.f);
            timer -= Time::kPhysicsStep;
            // The exchange comes last, so the flag is set only when the fade really starts, and
            // later steps cannot start it again.
            if (timer < 0 && !_skill->IsEvolved() && !std::exchange(leaving, true)) FadeOut();
        }
    }

    void SetTransform(float angle) {
        const Vec2 offset = Direction(-angle) * kRadius;
        SetPosition(_skill->player->Position() + offset);
        // A quarter turn off the outward direction lays the drone along the ring.
        Self().SetRotation(Heading(offset) - 90);
    }

    /// The trail and the sparks travel with the hero, so that they keep to the ring.
    void CarryEffects() {
        const Vec2 moved = _skill->Position() - std::exchange(_lastFramePosition, _skill->Position());
        TargetTrail().Shift(moved);
        _particles->Shift(moved);
    }

    void FadeIn() {
        _collider->SetEnabled(true);
        TweenAlpha(*_sprite, 1, kFadeTime).SetEase(Ease::OutSine);
        TweenTimer(*this, 0.2f).OnComplete(this, [this] {
            TargetTrail().Self().SetActive(true);
            TargetTrail().emitting = true;
        });
    }

    void FadeOut() {
        TargetTrail().emitting = false;
        TweenAlpha(*_sprite, 0, kFadeTime).SetEase(Ease::InSine).OnComplete(this, [this] {
            ForceStop();
            _skill->isRunning = false;
        });
    }

    void OnTriggerStay(Collider& other) override {
        // While less than half visible, at either end of a round, a drone neither hits nor wipes
        // out bullets.
        if (_sprite->Alpha() < 0.5f) return;
        const auto body = ActiveSkill::Swat(other) ? nullptr : other.Get<EntityBase>();
        if (!body) return;
        // The push points from the drone to the body, so it changes as the drone passes.
        _vel = Normalized(body->Position() - Position()) * _knockback;
        Hit(*body);
    }

    TrailRenderer& TargetTrail() const { return _skill->IsEvolved() ? *_evoTrail : *_trail; }

    Ref<Collider> _collider;
    Ref<TrailRenderer> _trail, _evoTrail;
    Ref<ParticleSystem> _particles;
    Vec2 _lastFramePosition{};
    float _knockback = 0;
};

/// A ring of drones that comes and goes. Evolved, it stays.
class Defender : public ActiveSkill {
public:
    Defender() : ActiveSkill(SkillID::IA_Defender, SkillID::IP_Duration) {}

    void StartSkill(Player& targetPlayer, int startLevel) override {
        ActiveSkill::StartSkill(targetPlayer, startLevel);
        SpawnBlades(2);
        SkillFunction();
    }

private:
    void ApplyRow(const SkillRow& row) override {
        _damage = row[0];
        skillCooldown = row[1];
        _duration = row[2];
        _speed = row[3] * player->shotSpeedMultiply;
        _objectCount = row.Count(4);
        _knockback = row[5];
    }

    void OnUpgraded() override {
        SpawnBlades(_objectCount);
        // An evolved ring has no end of its own and the new drones are hidden, so they must be
        // started here.
        if (IsEvolved()) SkillFunction();
    }

    void SpawnBlades(int count) {
        skillObjectPool->ReturnAllObject();
        _blades.clear();
        for (int i = 0; i < count; ++i) _blades.emplace_back(&Take<DefenderDrone>(Position()))->ForceStop();
    }

    void SkillFunction() override {
        PlayEffect("Skill/Defender");
        // Three drones start at 0, 120 and 240 degrees.
        for (size_t i = 0; i < _blades.size(); ++i)
            _blades[i]->StartRound(*this,
                                   {.startAngle = 360 * static_cast<float>(i) / static_cast<float>(_blades.size()),
                                    .speed = _speed,
                                    .damage = _damage * player->Damage,
                                    .duration = _duration * player->durationMultiply,
                                    .knockback = _knockback});
    }

    /// The drones grow with this, but not their ring.
    void FixedUpdate() override {
        if (player) Self().SetLocalScale(Vec2(player->rangeMultiply));
    }

    std::vector<Ref<DefenderDrone>> _blades;
    float _damage = 0, _duration = 0, _speed = 0, _knockback = 0;
    int _objectCount = 0;
};

}  // namespace

WW_COMPONENT(Defender);
WW_COMPONENT(DefenderDrone);

}  // namespace ww::skills
