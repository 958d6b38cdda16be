/*
 * Throws a volley of mines from the hero to spots around him. A mine is harmless in flight and
 * switches on its collider in Land; after that a touch, or the end of AutoExplosion's wait, sets
 * the trigger that runs its clip. The handlers Damaged and DamageOff open and close the span in
 * which OnTriggerStay deals hits, so the damage depends on both the clip and the contact.
 */
#include "foundation/utils/collection_extensions.h"
#include "skills/active/active_skill.h"
#include "skills/base/player_skill_object.h"

namespace ww::skills {
namespace {

// Shared by the three tweens of a throw, so the mine arrives, reaches full size and becomes
// visible at the same moment.
constexpr float kFlightTime = 0.5f;

/// A mine. The first body to touch it, or the end of its wait, starts the clip whose events make the blast.
class TrapObject : public PlayerSkillObject {
public:
    void Describe(Schema& schema) override {
        PlayerSkillObject::Describe(schema);
        schema.Field("circleCollider", _circleCollider);
        schema.Field("rangeSprite", _rangeSprite);
        schema.Handler("Beep", this, &TrapObject::Beep);
        schema.Handler("Damaged", this, &TrapObject::Damaged);
        schema.Handler("DamageOff", this, &TrapObject::DamageOff);
    }

    void Init(SkillBase& skill, Vec2 landing, float size, float damage, float disableTime, float knockback) {
        Arm(skill, damage);
        _size = size;
        _knockback = knockback;
        _damageMode = false;
        // Stays off until Land, so that bodies under the flight path cannot set off the mine.
        _circleCollider->SetEnabled(false);
        _rangeSprite->Self().SetLocalScale(Vec2(size));

        const bool evolved = skill.IsEvolved();
        _anim->Play(skill.ByForm("Trap_Anim_Idle", " 0"));
        _anim->SetBool("IsEvo", evolved);
        if (!evolved) PlayEffect("Skill/Trap_Init");

        LeaveHero();
        Self().SetLocalScale({});
        _sprite->SetAlpha(0);
        TweenMove(Self(), landing, kFlightTime).SetEase(Ease::OutSine);
        TweenScale(Self(), 1, kFlightTime).SetEase(Ease::OutCirc);
        TweenAlpha(*_sprite, evolved ? 0.75f : 1, kFlightTime).OnComplete(this, &TrapObject::Land);
        // With a wait of 5 seconds the mine lies armed for 4.5, as the flight takes the first half
        // second.
        StartRoutine(AutoExplosion(disableTime));
    }

private:
    void Land() {
        // The object itself is scaled to 1, so the radius has to carry the size: size 2 gives at
        // least 3. A collider that is already larger keeps its radius.
        _circleCollider->SetRadius(std::max(_circleCollider->Radius(), _size * 1.5f));
        _circleCollider->SetEnabled(true);
        if (_skill->IsEvolved()) PlayEffectAt("Skill/Trap_InitEvo", Position());
    }

    /// The wait counts from the throw.
    Routine AutoExplosion(float wait) {
        co_await Seconds(wait);
        _anim->SetTrigger("Run");
    }

    void OnTriggerStay(Collider& other) override {
        const auto body = other.Get<EntityBase>();
        if (!body) return;
        _anim->SetTrigger("Run");
        if (!_damageMode) return;
        // Points from the mine to the body, so the push goes outward. It is set for each body just
        // before its hit.
        _vel = Normalized(body->HeartPos() - Position()) * _knockback;
        Hit(*body);
    }

    void Beep() { PlayEffectAt("Skill/Trap_Beep", Position()); }

    void Damaged() {
        // Falls from 1 at the hero to 0 at five sizes away, and the clamp stops it there. At size
        // 2 and distance 5 it is 0.5, which makes a shake of 0.3.
        const float nearness = std::max(0.f, 1 - Distance(Position(), _skill->Position()) / (5 * _size));
        InGameUtil::ShakeCamera(0.5f, nearness * 0.3f * _size);
        PlayEffectAt("Skill/Trap_Execution", Position());
        _damageMode = true;
    }

    void DamageOff() { _damageMode = false; }

    Ref<CircleCollider> _circleCollider;
    Ref<SpriteRenderer> _rangeSprite;
    float _size = 0, _knockback = 0;
    bool _damageMode = false;
};

/// Throws mines round the hero, each of a volley in another direction.
class Trap : public ActiveSkill {
public:
    Trap() : ActiveSkill(SkillID::IA_Trap, SkillID::IP_Defense) {}

private:
    void ApplyRow(const SkillRow& row) override {
        _damage = row[0];
        skillCooldown = row[1];
        _range = row[2];
        // Throw takes one entry of `_directions` per mine, so a volley can't be larger than the
        // array.
        _markerCount = std::min(row.Count(3), static_cast<int>(_directions.size()));
        _trapDelay = row[4];
        _disableTime = row[5];
        _knockback = row[6];
    }

    void SkillFunction() override {
        // Reading a shuffled list from the front gives the mines of a volley different directions,
        // where separate random draws could repeat one.
        CollectionExtensions::Shuffle(_directions);
        FireVolley(_markerCount, _trapDelay, [this](int mine) { Throw(_directions[mine]); });
    }

    void Throw(float direction) {
        const float size = _range * player->rangeMultiply;
        const Vec2 spot = SpotNearHero(direction, 3 * size, 5 * size);
        // The clamped position is used if there is one, and otherwise the spot as it was drawn.
        Take<TrapObject>(Position())
            .Init(*this, InGameUtil::NeedClampedPos(spot).value_or(spot), size, _damage * player->Damage, _disableTime,
                  _knockback);
    }

    float _damage = 0, _range = 0, _trapDelay = 0, _disableTime = 0, _knockback = 0;
    int _markerCount = 0;
    std::array<float, 11> _directions{0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300};
};

}  // namespace

WW_COMPONENT(Trap);
WW_COMPONENT(TrapObject);

}  // namespace ww::skills
