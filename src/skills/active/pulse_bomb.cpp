/*
 * A volley sends bombs out at even angles; when a bomb's leap is complete, a circle is placed
 * where it came down and the bomb bursts for show. The circle does all the hurting: physics steps
 * fill its list of bodies, and clip events empty it pulse by pulse until the count runs out. Bombs
 * and circles come from separate pools, which matters when the skill is destroyed.
 */
#include "engine/core/random.h"
#include "skills/active/active_skill.h"
#include "skills/base/player_skill_object.h"

namespace ww::skills {
namespace {

/// Leaps to its spot, and hurts nothing itself.
class PulseBombBullet : public PlayerSkillObject {
public:
    void Describe(Schema& schema) override {
        PlayerSkillObject::Describe(schema);
        schema.Field("trail", _trail);
    }

    /// Returns the leap.
    Tween Init(SkillBase& skill, Vec2 direction, float distance) {
        Arm(skill, 0, direction);
        LeaveHero();
        Face(direction);
        _anim->SetBool("IsEvo", skill.IsEvolved());
        _trail->emitting = true;
        // The bomb starts at nothing and grows as it flies. Times follow the distance: for 5,
        // growing takes 0.5, and the last two arguments of the jump are both 1.
        Self().SetLocalScale({});
        TweenScale(Self(), 0.75f, distance * 0.1f);

        const Vec2 spot = Position() + direction * distance;
        // If the spot has to be clamped, the clamped position is used; otherwise the spot itself.
        return InGameUtil::DOJump(Self(), InGameUtil::NeedClampedPos(spot).value_or(spot), distance * 0.2f,
                                  distance * 0.2f);
    }

    void Burst() {
        _trail->emitting = false;
        _anim->SetTrigger("Run");
        PlayEffectAt("Skill/PulseBomb", Position(), 0.5f);
    }

private:
    Ref<TrailRenderer> _trail;
};

/// Each pulse, an event of its clip, hurts whoever has been inside since the one before.
class PulseBombCircle : public PlayerSkillObject {
public:
    void Describe(Schema& schema) override {
        PlayerSkillObject::Describe(schema);
        schema.Handler("Check", this, &PulseBombCircle::Check);
        schema.Handler("TryExitLoop", this, &PulseBombCircle::TryExitLoop);
        schema.Handler("End", this, &PulseBombCircle::End);
    }

    void Init(SkillBase& skill, ObjectPool& pool, Vec2 direction, float damage, float size, int pulses) {
        Arm(skill, damage, direction);
        _pool = &pool;
        _evolved = skill.IsEvolved();
        // Count, flag and list are all set again because circles are reused; a leftover body would
        // be hit by the first pulse.
        _remainCount = pulses;
        _firstHit = true;
        _target.clear();
        LeaveHero();
        Self().SetRotation(Heading(direction) + 90);
        Self().SetLocalScale(Vec2(size));
        // This spends a pulse on nobody; the sheet allows for it.
        if (!_evolved) Check();
        // The clip starts last, so its events find the circle fully set up.
        _anim->Play(_evolved ? "PulseBombCircle_StartEvo" : "PulseBombCircle_Start");
    }

private:
    void OnTriggerStay(Collider& other) override {
        if (const auto body = other.Get<EntityBase>()) _target.push_back(body);
    }

    void Check() {
        // A body is listed once for each step; its lockout leaves one hit of them.
        for (const Ref<EntityBase>& body : _target)
            if (body) Hit(*body);
        _target.clear();
        // `std::exchange` has to come first in the condition, so that the flag is cleared in both
        // forms. The first pulse doesn't enlarge the circle; an evolved one with 4 pulses grows
        // three times, to about 1.42 of its size.
        if (!std::exchange(_firstHit, false) && _evolved) TweenScale(Self(), Self().LocalScale() * 1.125f, 0.125f);
        --_remainCount;
    }

    void TryExitLoop() {
        // The clip loops until this event finds the count used up. Testing for zero or less, and
        // not for zero alone, still ends the loop if a pulse has taken the count below zero.
        if (_remainCount <= 0) _anim->Play(_evolved ? "PulseBombCircle_EndEvo" : "PulseBombCircle_End");
    }

    void End() { _pool->ReturnObject(Self()); }

    Ref<ObjectPool> _pool;
    std::vector<Ref<EntityBase>> _target;
    int _remainCount = 0;
    bool _firstHit = true, _evolved = false;
};

/// Lobs bombs evenly round the hero; each leaves a pulsing circle. Evolved circles grow with every pulse.
class PulseBomb : public ActiveSkill {
public:
    PulseBomb() : ActiveSkill(SkillID::IA_PulseBomb, SkillID::IP_Regeneration) {}

    void Describe(Schema& schema) override {
        ActiveSkill::Describe(schema);
        schema.Field("ease", _ease);
        schema.Field("circlePool", _circlePool);
    }

    void StartSkill(Player& targetPlayer, int startLevel) override {
        ActiveSkill::StartSkill(targetPlayer, startLevel);
        _circlePool->Init(kCircles);
    }

    void DestroySkill() override {
        // Circles are taken from `_circlePool` and not through `Take`, so they are called back
        // here.
        _circlePool->ReturnAllObject();
        ActiveSkill::DestroySkill();
    }

private:
    static constexpr int kCircles = 40;

    void ApplyRow(const SkillRow& row) override {
        _damage = row[0];
        skillCooldown = row[1];
        _maxCount = row.Count(2);
        _shootDelay = row[3];
        _pulseSize = row[4];
        _pulseRepeat = row.Count(5);
        _shootDistance = row[6];
    }

    void SkillFunction() override {
        // One random start turns the whole ring, and the bombs divide the full circle between
        // them: four bombs from 30 go to 30, 120, 210 and 300.
        const auto start = static_cast<float>(Random::Range(-180, 180));
        FireVolley(_maxCount, _shootDelay, [this, start](int shot) {
            Shoot(Direction(start + 360 * static_cast<float>(shot) / static_cast<float>(_maxCount)));
        });
    }

    void Shoot(Vec2 direction) {
        auto& bomb = Take<PulseBombBullet>(Position());
        // The callback runs only when the leap is done, so the circle gets the landing position
        // and not the starting one.
        bomb.Init(*this, direction, _shootDistance).SetEase(_ease).OnComplete(this, [this, &bomb, direction] {
            GetCircle(bomb.Position(), direction);
            bomb.Burst();
        });
    }

    void GetCircle(Vec2 position, Vec2 direction) {
        // The row's size is doubled into a scale: 1.5 at a multiplier of 1 gives 3.
        _circlePool->GetObject<PulseBombCircle>(position).Init(*this, *_circlePool, direction, _damage * player->Damage,
                                                               player->rangeMultiply * _pulseSize * 2, _pulseRepeat);
    }

    Ref<ObjectPool> _circlePool;
    Curve _ease{0, 1};
    float _damage = 0, _shootDelay = 0, _pulseSize = 0, _shootDistance = 0;
    int _maxCount = 0, _pulseRepeat = 0;
};

}  // namespace

WW_COMPONENT(PulseBomb);
WW_COMPONENT(PulseBombBullet);
WW_COMPONENT(PulseBombCircle);

}  // namespace ww::skills
