/*
 * Sends a volley of waves across the screen or, once evolved, plays one flood clip on the skill's
 * own object. A wave is a TsunamiObject that rolls on its course, hits the bodies it enters and
 * fades out. The flood does its damage in EvoDamage, which the clip reaches as a handler, and then
 * Chill slows the enemies on screen and puts the object back on the hero.
 */
#include "battle/flow/game_management.h"
#include "engine/core/random.h"
#include "skills/active/active_skill.h"
#include "skills/aliment/aliments.h"
#include "skills/base/player_skill_object.h"

namespace ww::skills {
namespace {

/// A wave, drawn rolling along its x axis.
class TsunamiObject : public PlayerSkillObject {
public:
    void Init(SkillBase& skill, Vec2 direction, float size, float damage, float speed, float damageCool) {
        Arm(skill, damage, direction, speed);
        _delay = damageCool;
        LeaveHero();
        Self().SetRotation(Heading(direction) + 90);
        Self().SetLocalScale(Vec2(size));
        _sprite->SetAlpha(0);
        TweenAlpha(*_sprite, 0.9f, 0.25f);
        StartRoutine(Roll());
    }

private:
    Routine Roll() {
        co_await Fly(5);
        FadeAndReturn(0.25f, Ease::InSine);
    }

    void OnTriggerEnter(Collider& other) override {
        if (const auto body = other.Get<EntityBase>()) Hit(*body);
    }
};

/// Waves cross the screen from its upper left to its lower right. Evolved, one flood hits and chills all of it.
class Tsunami : public ActiveSkill {
public:
    Tsunami() : ActiveSkill(SkillID::IA_Tsunami, SkillID::IP_Speed) {}

    void Describe(Schema& schema) override {
        ActiveSkill::Describe(schema);
        schema.Field("animator", _animator);
        schema.Handler("EvoDamage", this, &Tsunami::EvoDamage);
    }

private:
    /// The waves' course, in the viewport.
    static constexpr Vec2 kFrom{0.15f, 1}, kTo{0.85f, 0};
    static constexpr int kChillSteps = 20;

    void ApplyRow(const SkillRow& row) override {
        _damage = row[0];
        skillCooldown = row[1];
        _count = CeilToInt(row[2]);
        _shootDelay = row[3];
        _size = row[4];
        _shootSpeed = row[5];
    }

    void SkillFunction() override {
        PlayEffect("Skill/Meteor", 0.8f);
        // Both points are turned into world positions first, so the course follows the real
        // diagonal of the screen, whatever its aspect.
        const Vec2 course = Normalized(InGameUtil::CameraBasedPosition(kTo) - InGameUtil::CameraBasedPosition(kFrom));
        // Course and size are captured by value and hold for the whole volley, while damage and
        // speed are read anew for each wave.
        FireVolley(_count, _shootDelay,
                   [this, course, size = _size * player->rangeMultiply](int) { Shoot(course, size); });
    }

    void Shoot(Vec2 course, float size) {
        // A narrower screen spreads the waves more: an aspect of 0.5 gives 6, and so an offset
        // between -7.5 and 6.
        const float spread = 3 / Battle().camera->Aspect();
        const Vec2 across = Rotated(kRight, Heading(course)) * Random::Range(-1.25f * spread, spread);
        // Larger waves start further up and left, by (-3, 3) at size 2, so that they come in from
        // outside.
        const Vec2 start = InGameUtil::CameraBasedPosition(kFrom) + Vec2{-1.5f, 1.5f} * size + across;
        // At size 3 a wave is between 2 and 3 large; at 1.5 the lower bound stops at 1.
        Take<TsunamiObject>(start).Init(*this, course, Random::Range(std::max(1.f, size - 1), size), FinalDamage(),
                                        _shootSpeed * player->shotSpeedMultiply, skillCooldown * 0.75f);
    }

    /// The flood is this object's own clip, so the object stays behind while it lasts.
    void EvolutionSkillFunction() override {
        Self().SetParent(&Battle().Self());
        PlayEffect("Skill/Meteor_Evo");
        _animator->Restart("Tsunami_Activated");
    }

    void EvoDamage() {
        for (const Ref<Enemy>& enemy : InGameUtil::GetEntitiesInScreen({})) Strike(*enemy, {.damage = FinalDamage()});
        InGameUtil::ShakeCamera(0.3f, 1.5f);
        StartRoutine(Chill());
        // The use ends here, while Chill is still running.
        isRunning = false;
    }

    Routine Chill() {
        // Chilling anew at each physics step also catches enemies that come into view during these
        // 20 steps.
        for (int step = 0; step < kChillSteps; ++step) {
            ChillScreen();
            co_await PhysicsStep();
        }
        // Undoes the change of parent made by EvolutionSkillFunction; without this the skill would
        // no longer move with the hero.
        Self().SetParent(&player->Self());
        Self().SetLocalPosition({});
    }

    static void ChillScreen() {
        // Level 2 takes 0.2 off the speed multiplier, at 0.1 per level.
        constexpr float kNoTick = -1, kSeconds = 1, kLevel = 2;
        for (const Ref<Enemy>& enemy : InGameUtil::GetEntitiesInScreen({.offset = 0.1f}))
            AlimentBase::AddAliment<Cold>(*enemy, kNoTick, kSeconds, kLevel);
    }

    float FinalDamage() const { return player->Damage * _damage; }

    Ref<Animator> _animator;
    float _damage = 0, _shootDelay = 0, _size = 0, _shootSpeed = 0;
    int _count = 0;
};

}  // namespace

WW_COMPONENT(Tsunami);
WW_COMPONENT(TsunamiObject);

}  // namespace ww::skills
