/*
 * Throws a volley of fireballs, at enemies on screen or, once evolved, at random spots about the
 * hero. A fireball gathers the bodies that enter its trigger and strikes them together when
 * Damaged is called. An ordinary one flies until contact or its fuse sets off the explosion, while
 * an evolved one stays where it appears and leaves the timing to its clips.
 */
#include "engine/core/random.h"
#include "skills/active/active_skill.h"
#include "skills/base/player_skill_object.h"

namespace ww::skills {
namespace {

/// Its clips pace the burst: they widen the trigger, call `Damaged` for all that it has met, and return the fireball.
class FireballObject : public PlayerSkillObject {
public:
    struct Charge {
        float damage, speed, size, fuse, knockback;
    };

    void Describe(Schema& schema) override {
        PlayerSkillObject::Describe(schema);
        schema.Handler("ForceExplode", this, &FireballObject::ForceExplode);
        schema.Handler("Damaged", this, &FireballObject::Damaged);
    }

    void Init(SkillBase& skill, Vec2 direction, const Charge& charge) {
        Arm(skill, charge.damage, direction, charge.speed);
        _size = charge.size;
        _knockback = charge.knockback;
        _isEvo = skill.IsEvolved();
        // A pooled fireball comes back with the marks of its last burst, which would keep it from
        // exploding and strike old targets again.
        _isExploded = false;
        _targetEnemy.clear();
        LeaveHero();
        Self().SetLocalScale(Vec2(_isEvo ? _size : 0));
        _anim->Play(skill.ByForm("Fireball"));
        // A flight speed of 21 plays the clip at 1.5.
        _anim->speed = _isEvo ? 1 : _speed / kClipSpeed;
        PlayEffectAt(skill.ByForm("Skill/Fireball_Init", "Evo"), Position(), _isEvo ? 0.4f : 1);
        if (_isEvo) return;

        TweenScale(Self(), _size, 0.1f);
        Face(direction);
        StartRoutine(Fly(INFINITY));
        StartRoutine(AutoExplode(charge.fuse));
    }

private:
    /// The flight speed at which the flame's clip plays as drawn.
    static constexpr float kClipSpeed = 14;

    Routine AutoExplode(float fuse) {
        co_await Seconds(fuse);
        ForceExplode();
    }

    void OnTriggerEnter(Collider& other) override {
        const auto body = other.Get<EntityBase>();
        if (!body) return;
        if (!_isEvo) ForceExplode();
        // A body that leaves and comes back is still struck only once.
        if (std::ranges::find(_targetEnemy, body) == _targetEnemy.end()) _targetEnemy.push_back(body);
    }

    void ForceExplode() {
        // Contact, the fuse and the clip can all ask for the explosion; only the first has an
        // effect.
        if (std::exchange(_isExploded, true)) return;
        // Undoes the flight rate, so that the burst plays at its drawn pace whatever the speed.
        _anim->speed = 1;
        _anim->Play(_skill->ByForm("Fireball_Explode"));
        SoundManager::Instance()->Stop("Skill/Fireball_Init", SoundType::Effect3D);
        PlayEffectAt(_isEvo ? "Skill/Fireball_ExplodeEvo" : "Skill/Fireball_Explode", Position());
    }

    void Damaged() {
        // Ends the flight, which has no limit of its own, and a fuse still waiting. ForceExplode
        // does not stop the flight, so the fireball moves on until this call.
        StopAllRoutines();
        // The shake fades to nothing at three sizes from the skill. For a size of 2 and a distance
        // of 3, nearness is 0.5 and the strength 0.3.
        const float nearness = std::max(0.f, 1 - Distance(Position(), _skill->Position()) / (3 * _size));
        InGameUtil::ShakeCamera(0.5f, nearness * 0.3f * _size);
        for (const auto& body : _targetEnemy) {
            // A body may be gone by the time the clip gets here.
            if (!body) continue;
            const Vec2 away = _isEvo ? Normalized(body->HeartPos() - Position()) : _dir;
            _skill->Strike(*body, {.damage = _damage, .knockBack = away * _knockback});
        }
    }

    /// All that have entered the trigger since the launch, in that order.
    std::vector<Ref<EntityBase>> _targetEnemy;
    float _size = 0, _knockback = 0;
    bool _isEvo = false, _isExploded = false;
};

/// Hurls fireballs at random enemies; spare ones go to a strong enemy. Evolved, they fall from the sky round the hero.
class Fireball : public ActiveSkill {
public:
    Fireball() : ActiveSkill(SkillID::IA_Fireball, SkillID::IP_Gold) {}

private:
    void ApplyRow(const SkillRow& row) override {
        _damage = row[0];
        skillCooldown = row[1];
        _shootSpeed = row[2];
        _shootDelay = row[3];
        _size = row[4];
        _maxCount = row.Count(5);
        _autoExplodeTime = row[6];
        _knockback = row[7];
    }

    void SkillFunction() override {
        const EnemyList enemies =
            InGameUtil::GetEntitiesInScreen({.sort = InGameUtil::Sort::Shuffled, .maxCount = _maxCount});
        const auto strong =
            std::ranges::find_if(enemies, [](const auto& enemy) { return enemy->GetEnemyType() >= EnemyType::Elite; });
        const Ref<Enemy> spare = strong == enemies.end() ? nullptr : *strong;
        // With five shots and three enemies, shots 3 and 4 go to the spare. With no strong enemy
        // it is null, and Shoot picks a random direction.
        FireVolley(_maxCount, FinalDelay(_shootDelay),
                   [this, enemies, spare](int shot) { Shoot(shot < std::ssize(enemies) ? enemies[shot] : spare); });
    }

    void EvolutionSkillFunction() override {
        FireVolley(_maxCount, FinalDelay(_shootDelay), [this](int) { Shoot(nullptr); });
    }

    void Shoot(const Ref<Enemy>& target) {
        const Vec2 direction = target ? AimAt(target) : Direction(Random::Range(-180.f, 180.f));
        const Vec2 place = Position() + direction * (IsEvolved() ? Random::Range(3.f, 7.f) : 1);
        // A place outside the fence is replaced by the clamped one; otherwise the optional is
        // empty and the place stands.
        Take<FireballObject>(InGameUtil::NeedClampedPos(place).value_or(place))
            .Init(*this, direction,
                  {.damage = _damage * player->Damage,
                   .speed = _shootSpeed * player->shotSpeedMultiply,
                   .size = _size * player->rangeMultiply,
                   .fuse = _autoExplodeTime,
                   .knockback = _knockback});
    }

    float _damage = 0, _shootSpeed = 0, _shootDelay = 0, _size = 0, _autoExplodeTime = 0, _knockback = 0;
    int _maxCount = 0;
};

}  // namespace

WW_COMPONENT(Fireball);
WW_COMPONENT(FireballObject);

}  // namespace ww::skills
