/*
 * The normal form fades in two swords, turns each through half a circle with its trigger on, and
 * fades them out again, shedding afterimages on the way. These steps are chained by tween
 * callbacks, while the routine that began them ends the use early. The evolved form leaves the
 * swords hidden and takes separate cut objects, each of which lives by its own clip. Afterimages
 * are moved out into the battle while they fade, so they must be gathered in before the next sweep
 * or when the skill goes.
 */
#include "battle/flow/game_management.h"
#include "engine/core/random.h"
#include "skills/active/active_skill.h"
#include "skills/base/player_skill_object.h"

namespace ww::skills {
namespace {

/// One of the evolved form's long cuts. Its clip switches the trigger and ends it.
class SlashObject : public PlayerSkillObject {
public:
    void Describe(Schema& schema) override {
        PlayerSkillObject::Describe(schema);
        schema.Handler("End", this, &SlashObject::ReturnObject);
    }

    void Init(SkillBase& skill, Vec2 direction, float damage, float size) {
        Arm(skill, damage, direction);
        LeaveHero();
        Self().SetRotation(Heading(direction) + 90);
        // The cut is long and thin: a size of 2 gives 4.5 by 1.2.
        Self().SetLocalScale(Vec2{2.25f, 0.6f} * size);
        _anim->Play(skill.ByForm("Slash"));
        PlayEffectAt("Skill/ObsidianSword_Evo", Position());
    }

private:
    void OnTriggerEnter(Collider& other) override {
        if (const auto enemy = other.Get<Enemy>()) Hit(*enemy);
    }
};

/// The pivot of a sword, which hurts only while it swings.
class SlashSword : public PlayerSkillObject {
public:
    void Describe(Schema& schema) override {
        PlayerSkillObject::Describe(schema);
        schema.Field("collider", _collider);
    }

    void StartSwing(SkillBase& skill, float damage, float pushForce) {
        // Damage and push are set before the trigger is switched on, so no contact can use the
        // values of an earlier swing.
        Arm(skill, damage);
        _pushForce = pushForce;
        _collider->SetEnabled(true);
    }

    void EndSwing() { _collider->SetEnabled(false); }

private:
    void OnTriggerEnter(Collider& other) override {
        const auto enemy = other.Get<Enemy>();
        if (!enemy) return;
        // The push leads away from the hero, not from the sword's pivot.
        _vel = Normalized(other.Position() - _skill->player->Position()) * _pushForce;
        Hit(*enemy);
    }

    Ref<Collider> _collider;
    float _pushForce = 0;
};

/// A sword's pictures. The afterimages lie ready along its way, as children of `shadowParent`, 15 degrees apart.
class SlashResource {
public:
    void Describe(Schema& schema) {
        schema.Field("parent", parent);
        schema.Field("swordSprite", swordSprite);
        schema.Field("swordBloom", swordBloom);
        schema.Field("shadowParent", shadowParent);
    }

    // This has to run once, while the afterimages still lie under `shadowParent` in their original
    // pose, since `ResetShadow` restores them from these records. Their order among the children
    // gives the angle each one stands for.
    void RecordShadows() {
        for (const Ref<Object>& child : shadowParent->Children())
            _shadows.push_back(
                {child->Get<SpriteRenderer>(), child->LocalPosition(), child->LocalScale(), child->LocalRotation()});
    }

    /// Leaves every second afterimage behind in the world, as far as the sword has swept.
    void EnableShadow(float swept, float fadeTime) {
        // `_nextShadow` is kept between calls, so each afterimage is released once, and the loop
        // catches up after a long frame. At a sweep of 40, numbers 0 and 2 (0 and 30 degrees) are
        // out, and number 4 waits for 60.
        for (; _nextShadow < std::ssize(_shadows) && _nextShadow * 15 <= FloorToInt(swept); _nextShadow += 2) {
            SpriteRenderer& sprite = *_shadows[_nextShadow].sprite;
            // Moved to the battle, the afterimage no longer turns with the sword or follows the
            // skill.
            sprite.Self().SetParent(&Battle().Self());
            sprite.SetAlpha(1);
            TweenAlpha(sprite, 0, fadeTime);
        }
    }

    void ResetShadow() {
        _nextShadow = 0;
        for (const auto& [sprite, position, scale, rotation] : _shadows) {
            // A fade still running would go on changing the alpha after it is set here, so it is
            // stopped first.
            KillTweens(*sprite);
            sprite->SetAlpha(0);
            Object& shadow = sprite->Self();
            // The parent is restored before the pose, because the recorded values are local to it.
            shadow.SetParent(shadowParent);
            shadow.SetLocalPosition(position);
            shadow.SetLocalScale(scale);
            shadow.SetLocalRotation(rotation);
        }
    }

    void Hide() {
        swordSprite->SetAlpha(0);
        swordBloom->SetAlpha(0);
        ResetShadow();
    }

    Tween Fade(float alpha, float seconds) const {
        // Both pictures fade together, but only the sprite's tween is returned, so a callback
        // attached to it runs once.
        TweenAlpha(*swordBloom, alpha, seconds);
        return TweenAlpha(*swordSprite, alpha, seconds);
    }

    Ref<SlashSword> parent;
    Ref<SpriteRenderer> swordSprite, swordBloom;
    Ref<Object> shadowParent;

private:
    struct Shadow {
        Ref<SpriteRenderer> sprite;
        Vec2 position, scale;
        float rotation;
    };

    std::vector<Shadow> _shadows;
    int _nextShadow = 0;
};

/// Two swords sweep half a circle each round the hero. Evolved, five upright cuts fall to his left and right in turn.
class Slash : public ActiveSkill {
public:
    Slash() : ActiveSkill(SkillID::IA_Slash, SkillID::IP_Duration) {}

    void Describe(Schema& schema) override {
        ActiveSkill::Describe(schema);
        schema.Field("swingDuration", _swingDuration);
        schema.Field("animRange", _animRange);
        schema.Required("slashResources", _slashResources);
    }

    void DestroySkill() override {
        // Afterimages may be out in the battle at this moment; hiding the swords brings them back
        // under their parent first.
        HideSwords();
        ActiveSkill::DestroySkill();
    }

private:
    static constexpr int kCuts = 5;

    // The recording must come before any `HideSwords`, which works through the recorded
    // afterimages.
    void Awake() override { std::ranges::for_each(_slashResources, &SlashResource::RecordShadows); }

    void ApplyRow(const SkillRow& row) override {
        _damage = row[0];
        skillCooldown = row[1];
        _pushForce = row[2];
        _size = row[3];
    }

    void OnUpgraded() override { HideSwords(); }
    void SkillFunction() override { StartRoutine(SlashRoutine()); }
    void EvolutionSkillFunction() override { StartRoutine(ShootRoutine()); }

    Routine SlashRoutine() {
        PlayEffect("Skill/ObsidianSword");
        HideSwords();
        Self().SetLocalScale(Vec2(FinalSize()));
        // The swords start on opposite sides and sweep 180 degrees each, so together they cover
        // the full circle. `at` throws if the data holds fewer than two swords.
        SlashFunction(_slashResources.at(0), 180);
        SlashFunction(_slashResources.at(1), 0);
        // With a swing of 0.8, the use ends after 0.24, shortly after the fade-in of 0.2, while
        // the swords are still sweeping.
        co_await Seconds(_swingDuration * 0.3f);
        isRunning = false;
    }

    void SlashFunction(SlashResource& sword, float startAngle) {
        sword.parent->Self().SetLocalRotation(startAngle);
        // The sword can't hurt while it appears; the sweep, which switches its trigger on, waits
        // for the fade.
        sword.Fade(1, FadeTime()).OnComplete(this, [this, &sword, startAngle] { Sweep(sword, startAngle); });
    }

    void Sweep(SlashResource& sword, float startAngle) {
        sword.parent->StartSwing(*this, FinalDamage(), _pushForce);
        const auto turn = [this, &sword, startAngle](float swept) {
            sword.parent->Self().SetLocalRotation(startAngle + swept);
            // The last step, at exactly 180, releases nothing, so no afterimage is left at the end
            // position.
            if (swept < 180) sword.EnableShadow(swept, _animRange);
        };
        // `OutExpo` covers most of the arc early and slows towards the end, but the trigger stays
        // on until the tween completes.
        TweenFloat(*sword.parent, 0, 180, _swingDuration, turn).SetEase(Ease::OutExpo).OnComplete(this, [this, &sword] {
            sword.Fade(0, FadeTime());
            sword.parent->EndSwing();
            isRunning = false;
        });
    }

    Routine ShootRoutine() {
        for (int cut = 0; cut < kCuts; ++cut) {
            Shoot(cut);
            co_await Seconds(Random::Range(0.15f, 0.25f));
        }
        isRunning = false;
    }

    void Shoot(int cut) {
        const Vec2 direction = Direction(Random::Range(-10.f, 10.f));
        // The cuts land at 0, -1.5, 3, -4.5 and 6 beside the hero, so they move outwards as they
        // change sides.
        const float aside = static_cast<float>(cut) * (cut % 2 == 0 ? 1.5f : -1.5f);
        Take<SlashObject>(Position() + kRight * aside).Init(*this, direction, FinalDamage(), FinalSize() * 2);
    }

    // Besides hiding the pictures, this resets the count of released afterimages, without which
    // the next sweep would shed none.
    void HideSwords() { std::ranges::for_each(_slashResources, &SlashResource::Hide); }
    float FadeTime() const { return _swingDuration * 0.25f; }
    float FinalDamage() const { return player->Damage * _damage; }
    float FinalSize() const { return _size * player->rangeMultiply; }

    float _damage = 0, _pushForce = 0, _size = 0;
    float _swingDuration = 0.8f;
    /// Seconds for which an afterimage lasts.
    float _animRange = 0.8f;
    std::vector<SlashResource> _slashResources;
};

}  // namespace

WW_COMPONENT(Slash);
WW_COMPONENT(SlashObject);
WW_COMPONENT(SlashSword);

}  // namespace ww::skills
