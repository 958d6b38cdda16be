/*
 * Throws volleys of pooled bees that rise, dive at an enemy once they begin to fall, and burst on
 * contact into two bees of the next generation. `Shoot` launches both the thrown bees and the
 * young ones, and ends the splitting when the count drops below zero. A bee finishes by hitting or
 * by ageing; both ways go through `Halt`, whose effect clip has to call `ReturnObj` to give the
 * bee back to the pool.
 */
#include "enemy_skills/shared/flight.h"
#include "engine/core/random.h"
#include "skills/active/active_skill.h"
#include "skills/aliment/aliments.h"
#include "skills/base/player_skill_object.h"

namespace ww::skills {
namespace {

/// Degrees to either side of straight up: the scatter of a throw, and the parting of two young bees.
constexpr float kSpread = 15;

/// Tosses bees that dive at the nearest enemy and burst into two smaller ones. Evolved, they scald.
class BeeGrenade : public ActiveSkill {
public:
    BeeGrenade() : ActiveSkill(SkillID::IA_BeeGrenade, SkillID::IP_Health) {}

    /// One bee, with `splitCount` generations below it.
    void Shoot(Vec2 position, Vec2 direction, float speed, int splitCount);

private:
    void ApplyRow(const SkillRow& row) override {
        _damage = row[0];
        skillCooldown = row[1];
        _maxCount = CeilToInt(row[2]);
        _shootDelay = row[3];
        _shootSpeed = row[4];
        _splitCount = row.Count(5);
    }

    void SkillFunction() override {
        // Count and delay are fixed when the volley starts, but the lambda reads speed and split
        // count at each shot, so an upgrade in between changes the shots still to come.
        FireVolley(_maxCount, FinalDelay(_shootDelay), [this](int) {
            PlayEffect("Skill/Bee_Init", 0.35f);
            Shoot(Position(), Direction(Random::Range(-kSpread, kSpread)), _shootSpeed * player->shotSpeedMultiply,
                  _splitCount);
        });
    }

    float _damage = 0, _shootDelay = 0, _shootSpeed = 0;
    int _maxCount = 0, _splitCount = 0;
};

/// A bee. Once it has burst or tired, the last event of its effect clip returns it.
class BeeGrenadeProjectile : public PlayerSkillObject {
public:
    void Describe(Schema& schema) override {
        PlayerSkillObject::Describe(schema);
        schema.Field("rigidbody", _rigidbody);
        schema.Field("collider", _collider);
        schema.Field("trail", _trail);
        schema.Field("effectAnim", _effectAnim);
        schema.Handler("ReturnObj", this, &PlayerSkillObject::ReturnObject);
    }

    void Init(BeeGrenade& skill, Vec2 direction, float damage, float speed, int splitCount) {
        Arm(skill, damage, direction, speed);
        _hive = &skill;
        _isEvolution = skill.IsEvolved();
        _splitCount = splitCount;
        // `Shoot` sets the scale just before this call. It is kept because the flight mirrors the
        // scale and `Halt` has to restore it.
        _baseSize = Self().LocalScale();
        _target = nullptr;
        // Counts generations upwards: a split count of 2 gives level 0, and the last generation,
        // with 0, gives level 2.
        _anim->SetInt("Level", 2 - splitCount);
        _anim->SetBool("IsEvo", _isEvolution);
        _effectAnim->Play("Idle");
        // A bee from the pool may come straight from `Halt`, which disabled its collider and put
        // its body to sleep; both have to be undone before it can fly and hit.
        _collider->SetEnabled(true);
        _rigidbody->gravityScale = 1.25f;
        _rigidbody->WakeUp();
        _rigidbody->SetVelocity(direction * speed);
        LeaveHero();
        StartRoutine(MoveCoroutine());
    }

private:
    static constexpr float kLife = 5, kTrailDelay = 0.2f;

    Routine MoveCoroutine() {
        enemy_skills::PauseBrake brake;
        bool falling = false;
        float highest = Position().y;
        for (float age = 0; age <= kLife; age += Time::Delta()) {
            _trail->emitting = age >= kTrailDelay;
            // Once set, this stays set, so a bee that climbs towards its target goes on homing.
            falling |= Position().y < highest;
            highest = std::max(highest, Position().y);
            if (falling) Dive();
            // The picture faces left.
            Self().SetLocalScale({_rigidbody->Velocity().x < 0 ? _baseSize.x : -_baseSize.x, _baseSize.y});

            // Frames in which the brake holds the body are waited out here, so they neither age
            // the bee nor steer it.
            do co_await NextFrame();
            while (brake.Holds(*_rigidbody));
        }
        TweenAlpha(*_sprite, 0, 0.3f);
        Halt("End");
    }

    void Dive() {
        // A target that has been deactivated is given up and a new one sought. The homing starts
        // on the next frame, and with no enemy found the bee simply goes on falling.
        if (_target && _target->Self().Active())
            enemy_skills::HomeOn(*_rigidbody, _target->HeartPos());
        else
            _target = InGameUtil::NearestInScreen(Position());
    }

    void OnTriggerEnter(Collider& other) override {
        PlayerSkillObject::OnTriggerEnter(other);
        const auto body = other.Get<EntityBase>();
        if (!body) return;
        if (_isEvolution) AlimentBase::AddAliment<Scald>(*body, 0.2f, 3 * _skill->player->durationMultiply, 0);
        // Each generation flies at half its parent's speed, which already includes the hero's
        // multiplier. A split count of 2 yields at most 1 + 2 + 4 = 7 bees; at 0 the young would
        // get -1, and `Shoot` makes none.
        for (const float angle : {-kSpread, kSpread})
            _hive->Shoot(Position(), Direction(angle), _speed * 0.5f, _splitCount - 1);

        PlayEffectAt("Skill/Bee_Explode", Position(), 0.8f);
        // Ends the flight routine, which would otherwise go on steering and later halt the bee a
        // second time with "End".
        StopAllRoutines();
        _sprite->SetAlpha(0);
        Halt("Hit");
    }

    void Halt(std::string_view effect) {
        Self().SetLocalScale(_baseSize);
        _trail->emitting = false;
        _rigidbody->Sleep();
        // The bee stays in the scene while its clip plays, and without this it could hit and split
        // again.
        _collider->SetEnabled(false);
        _effectAnim->Play(effect);
    }

    Ref<Rigidbody> _rigidbody;
    Ref<Collider> _collider;
    Ref<TrailRenderer> _trail;
    Ref<Animator> _effectAnim;

    Ref<BeeGrenade> _hive;
    Ref<Enemy> _target;
    Vec2 _baseSize{};
    int _splitCount = 0;
    bool _isEvolution = false;
};

// Damage is worked out afresh from the weapon and the hero, so young bees hit as hard as thrown
// ones. The scale must be set before `Init`, which records it.
void BeeGrenade::Shoot(Vec2 position, Vec2 direction, float speed, int splitCount) {
    if (splitCount < 0) return;
    auto& bee = Take<BeeGrenadeProjectile>(position);
    bee.Self().SetLocalScale(Vec2(player->rangeMultiply * 1.1f));
    bee.Init(*this, direction, _damage * player->Damage, speed, splitCount);
}

}  // namespace

WW_COMPONENT(BeeGrenade);
WW_COMPONENT(BeeGrenadeProjectile);

}  // namespace ww::skills
