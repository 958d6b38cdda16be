/*
 * Each use drops several tentacles at once and is over immediately; from then on every tentacle
 * runs by itself. Trigger callbacks keep its list of enemies in reach, and events in its clip call
 * one of two strike methods that read that list. A separate timer hands the object back, so the
 * clip has to reach its events before the time is up.
 */
#include "battle/flow/game_management.h"
#include "foundation/utils/collection_extensions.h"
#include "skills/active/active_skill.h"
#include "skills/base/player_skill_object.h"

namespace ww::skills {
namespace {

/// Keeps a list of the enemies in its reach, which its clip's events strike.
class KrakenTentacle : public PlayerSkillObject {
public:
    void Describe(Schema& schema) override {
        PlayerSkillObject::Describe(schema);
        schema.Handler("Damaged", this, &KrakenTentacle::Damaged);
        schema.Handler("DamagedEvo", this, &KrakenTentacle::DamagedEvo);
    }

    void Init(SkillBase& skill, float size, float damage, float duration, float knockback) {
        Arm(skill, damage);
        _knockback = knockback;
        // The object is handed back after use and may be taken again, so the flag and the list
        // must not carry over from its former life.
        _attacked = false;
        _targetEnemy.clear();
        LeaveHero();
        Self().SetLocalScale(Vec2(size * 2));
        _anim->SetBool("IsEvo", skill.IsEvolved());
        _anim->SetTrigger("Run");
        PlayEffectAt("Skill/Kraken", Position(), 0.8f);
        StartRoutine(Live(duration));
    }

private:
    // Time is counted in steps of 0.1 and stands still while the battle is paused. The life is
    // rounded up to a whole step: 0.25 goes to 0.15, 0.05 and -0.05, which makes three steps.
    Routine Live(float remaining) {
        constexpr float kTick = 0.1f;
        while (remaining >= 0) {
            co_await Seconds(kTick);
            if (!Battle().IsPause()) remaining -= kTick;
        }
        ReturnObject();
    }

    void OnTriggerEnter(Collider& other) override {
        const auto enemy = other.Get<Enemy>();
        // After the plain strike nobody new is listed. The search keeps an enemy from being
        // listed, and so struck, twice.
        if (enemy && !_attacked && std::ranges::find(_targetEnemy, enemy) == _targetEnemy.end())
            _targetEnemy.push_back(enemy);
    }

    void OnTriggerExit(Collider& other) override { std::erase(_targetEnemy, other.Get<Enemy>()); }

    void Damaged() {
        _attacked = true;
        // The list is moved out before the loop, so a hit that leads to a trigger callback changes
        // the emptied member and not the list being walked.
        for (const Ref<Enemy>& enemy : std::exchange(_targetEnemy, {})) {
            if (!enemy) continue;
            _vel = Normalized(enemy->Position() - Position()) * _knockback;
            Hit(*enemy);
        }
    }

    // Unlike the plain strike, this keeps the list and leaves `_attacked` alone, so a further
    // event strikes those still in reach.
    void DamagedEvo() {
        for (const Ref<Enemy>& enemy : _targetEnemy) {
            if (!enemy || enemy->Health <= 0) continue;
            // This points towards the tentacle and is not normalized, so its length is the
            // distance: an enemy 3 across and 4 up gives 5.
            _vel = Position() - enemy->Position();
            // The choice rests on the order of `EnemyType`: values below `Elite` are swallowed,
            // `Elite` and those above take a normal hit.
            if (enemy->GetEnemyType() < EnemyType::Elite)
                Swallow(*enemy);
            else
                Hit(*enemy);
        }
    }

    void Swallow(Enemy& enemy) {
        // Health is read before the kill changes it, because the booking below needs the old
        // value.
        const float health = enemy.Health;
        const float dealt = enemy.InstantKill(_skill->player, _vel);
        _skill->AddDamageAndKill(health, dealt, enemy.Health <= 0);
    }

    EnemyList _targetEnemy;
    float _knockback = 0;
    bool _attacked = false;
};

/// Raises tentacles under random enemies on screen. Evolved, they kill everything short of an elite outright.
class Kraken : public ActiveSkill {
public:
    Kraken() : ActiveSkill(SkillID::IA_Kraken, SkillID::IP_Magnet) {}

    void Describe(Schema& schema) override {
        ActiveSkill::Describe(schema);
        schema.Required("duration", _duration);
    }

private:
    void ApplyRow(const SkillRow& row) override {
        _damage = row[0];
        skillCooldown = row[1];
        _range = row[2];
        _markerCount = row.Count(3);
        _knockback = row[4];
    }

    void SkillFunction() override {
        // One list serves all tentacles and nothing is taken out of it, so two of them can rise
        // under the same enemy.
        const EnemyList enemies = InGameUtil::GetEntitiesInScreen({});
        for (int i = 0; i < _markerCount; ++i)
            Take<KrakenTentacle>(PickSpot(enemies))
                .Init(*this, _range * player->rangeMultiply, _damage * player->Damage,
                      _duration * player->durationMultiply, _knockback);
        isRunning = false;
    }

    // With nobody on screen, or when the pick is no longer live, the tentacle rises at a random
    // angle, 2.5 to 7.5 from the hero.
    Vec2 PickSpot(const EnemyList& enemies) const {
        const Ref<Enemy> enemy = enemies.empty() ? nullptr : CollectionExtensions::GetRandom(enemies);
        return enemy && enemy->IsLive() ? enemy->HeartPos() : SpotNearHero(Random::Range(0.f, 360.f), 2.5f, 7.5f);
    }

    float _damage = 0, _range = 0, _knockback = 0;
    /// A tentacle's life, which must outlast its clip.
    float _duration = 0;
    int _markerCount = 0;
};

}  // namespace

WW_COMPONENT(Kraken);
WW_COMPONENT(KrakenTentacle);

}  // namespace ww::skills
