/*
 * A single routine holds the spear out, counts its time in unpaused frames and draws it back
 * before the end. Meanwhile the trigger does the work: whatever touches it is first tried as
 * something to swat, then struck as a body, and in the evolved form part of the damage returns to
 * the hero as healing. The collider's enabled state tells the routine whether the spear is still
 * out.
 */
#include "battle/util/unpaused.h"
#include "skills/active/active_skill.h"

namespace ww::skills {
namespace {

/// A spear that the hero holds out for a while, jabbing enemies and knocking bullets out of the air. Evolved, each jab
/// heals him. The legendary spear's clip ends in a `Push`.
class Spear2 : public ActiveSkill {
public:
    Spear2() : ActiveSkill(SkillID::IA_Spear, SkillID::IP_Range) {}

    void Describe(Schema& schema) override {
        ActiveSkill::Describe(schema);
        schema.Field("sprite", _sprite);
        schema.Field("collider", _collider);
        schema.Field("animator", _anim);
        schema.Handler("Push", this, &Spear2::Push);
    }

    void StartSkill(Player& targetPlayer, int startLevel) override {
        ActiveSkill::StartSkill(targetPlayer, startLevel);
        // The size depends on the range from the row, so it is set after the base has started the
        // skill. The sprite stays unseen until the first thrust.
        Resize();
        _sprite->SetAlpha(0);
    }

private:
    static constexpr float kFade = 0.25f;
    // Jabs are counted in frames and not in seconds, so their sound and pose follow the frame
    // rate.
    static constexpr int kFramesPerJab = 7;

    void ApplyRow(const SkillRow& row) override {
        if (isRunning) _anim->Play("Idle");
        _damage = row[0];
        skillCooldown = row[1];
        _duration = row[2] * player->durationMultiply;
        _range = row[3];
        _damageDelay = row[4];
        _healAmount = row[5];
    }

    float FinalRange() const { return _range * player->rangeMultiply; }
    void Resize() { Self().SetLocalScale(Vec2(FinalRange() * 2)); }

    void SkillFunction() override { StartRoutine(SpearRoutine()); }

    Routine SpearRoutine() {
        Thrust();
        // Both fades are added to the duration. With a duration of 2 the total is 2.5, and the
        // spear is withdrawn when 0.25 is left, so it can hit for about 2.25.
        float left = _duration + 2 * kFade;
        for (int frame = 0; true;) {
            co_await UnpausedFrame();
            left -= Time::Delta();
            if (left < 0) break;
            // The collider is checked so that the withdrawal happens once and not on every frame
            // of the fade.
            if (left <= kFade && _collider->Enabled()) {
                Withdraw();
            } else if (!IsEvolved() && frame++ % kFramesPerJab == 0) {
                // This comes on frames 0, 7, 14 and so on. It is only sound and pose; the hits
                // come from `OnTriggerStay`.
                PlayEffect("Skill/Spear");
                player->PlaySpecial(kJabPose);
            }
        }
        // A frame can be long enough to pass over the whole fade.
        if (_collider->Enabled()) Withdraw();
        if (specialAttack) PlayEffect("Skill/Spear_BurstEvo", 1, 1.25f, 0.075f);
        isRunning = false;
        player->SetOnceVelocity({});
    }

    void Thrust() {
        // A trigger left over from the last use could move the animator on as soon as the clip
        // below starts, so both are cleared first.
        _anim->ResetTrigger("Start");
        _anim->ResetTrigger("End");
        _anim->SetBool("IsLegend", specialAttack);
        _anim->Play(ByForm("Spear_Start", "Evo"));
        _collider->SetEnabled(true);
        Resize();
        // The hero's direction is read once per use, so the spear doesn't turn with him while it
        // is out.
        Self().SetRotation(Heading(player->Direction));
        TweenAlpha(*_sprite, 1, kFade);
        if (IsEvolved()) PlayEffect("Skill/Spear_Evo", 0.8f);
    }

    void Withdraw() {
        _collider->SetEnabled(false);
        TweenAlpha(*_sprite, 0, kFade);
        _anim->SetTrigger("End");
    }

    void OnTriggerStay(Collider& other) override {
        // What `Swat` deals with is not treated as a body as well.
        const auto body = Swat(other) ? nullptr : other.Get<EntityBase>();
        if (!body) return;
        // The delay spaces out the hits, as this callback comes again while a body stays inside.
        const float dealt = Strike(*body, {.damage = MainDamage(_damage), .delay = _damageDelay});
        if (dealt <= 0 || !IsEvolved()) return;
        // Healing is sent as negative damage: 40 dealt with a share of 0.05 gives -2. A jab that
        // dealt nothing has already returned above.
        player->Damaged({.damage = -dealt * _healAmount,
                         .damager = player,
                         .damageID = static_cast<int>(GetSkillID()),
                         .delay = 0.15f,
                         .cause = DamageCause::Heal});
    }

    /// Hurts and throws back all who stand near. It books nothing.
    void Push() {
        // The reach is six times the range, while the spear's own scale is twice the range: 1.5
        // gives 9 against 3.
        for (const auto& enemy : InGameUtil::GetEntitiesInScreen(
                 {.sort = InGameUtil::Sort::Nearest, .from = Position(), .range = FinalRange() * 6}))
            enemy->Damaged({.damage = MainDamage(_damage),
                            .damager = player,
                            .knockBack = Normalized(enemy->Position() - Position()),
                            .damageID = static_cast<int>(GetSkillID()),
                            .delay = FinalCooldown(),
                            .knockBackPower = 10});
    }

    Ref<SpriteRenderer> _sprite;
    Ref<BoxCollider> _collider;
    Ref<Animator> _anim;
    float _damage = 0, _duration = 0, _range = 0, _damageDelay = 0;
    /// The share of a jab's damage that heals the hero.
    float _healAmount = 0;
};

}  // namespace

WW_COMPONENT(Spear2);

}  // namespace ww::skills
