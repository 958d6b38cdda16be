#pragma once

#include "battle/entity/enemy_data.h"
#include "battle/entity/entity_base.h"

namespace ww {

class EnemySkillBase;
class ObjectPool;
class Player;

/// An entry of an enemy's skill rotation.
struct SkillSetInfo {
    void Describe(Schema& schema);

    /// Empty for a rest.
    Ref<EnemySkillBase> skill;
    /// In rotation units; 0 or less for the rest of the life.
    float duration = -1;
};

/// A skill that starts, once per life, when the enemy's health falls to a mark.
struct PhaseSkillSetInfo {
    void Describe(Schema& schema);

    Ref<EnemySkillBase> skill;
    /// In seconds; below 0 without limit.
    float duration = -1;
    /// 100 or more starts it at once.
    float healthPercent = -1;
    bool isActivated = false;
};

/// A monster. Each step moves it by one rotation, of move sets, and advances another, of skills.
class Enemy : public EntityBase {
public:
    void Describe(Schema& schema) override;

    /// Follows `Init`.
    void AdditionalInit(Player& targetPlayer, const EnemyData& enemyData, ObjectPool& myObjectPool,
                        Color color = kWhite);
    /// Before it has spawned: makes it run straight at where the hero is then.
    void ChangeToRushOnce();

    void Spawned() override;
    float Damaged(DamageInfo hit) override;
    void PreDead() override;
    void Dead() override;
    bool IsInScreen() const override { return IsBoss() || EntityBase::IsInScreen(); }

    EnemyType GetEnemyType() const { return _enemyData ? _enemyData->enemyType : EnemyType::Normal; }
    bool IsBoss() const { return GetEnemyType() == EnemyType::Boss; }
    /// Its name's key in the "EnemyName" texts.
    const std::string& NameKey() const { return _enemyData->enemyName; }
    /// An elite or a boss.
    bool IsStrong() const { return IsBoss() || GetEnemyType() == EnemyType::Elite; }
    /// It has finished appearing.
    bool IsSpawned() const { return _isSpawned; }
    int SkillCount() const { return static_cast<int>(enemySkills.size()); }

    // Animation events.
    void RunEvent(int index) { eventList.at(index).Invoke(); }
    void HugeEnemySound();
    void ScaleUp(float duration);
    void ScaleDown(float duration);

    /// The hero it is after.
    Ref<Player> player;

private:
    // Every hit asks for these, so they lie beside `player` and the base's lockouts.
    const EnemyData* _enemyData = nullptr;
    bool _isSpawned = false;

public:
    std::vector<MoveSetInfo> enemyMoveSet;
    std::vector<SkillSetInfo> enemySkills;
    std::vector<PhaseSkillSetInfo> enemyPhaseSkills;
    std::vector<Event<>> eventList;
    Ref<SpriteRenderer> shadow;

    /// A skill steers the body with `overrideVel`.
    bool forceOverrideVel = false;
    Vec2 overrideVel{};
    bool isGodMode = false;

    // What touching it does to the hero.
    float collisionDelay = 0.2f;
    Vec2 knockBackDir{};
    float knockBackPower = 3;

protected:
    Vec2 GetMoveVelocity() override;

private:
    float ForceDistortion() const override { return IsBoss() ? 0.9f : 0.6f; }
    bool CheckClamp() override;
    void SetMass() override;

    void SkillCheck();
    void StartCurrentSkill();
    void StartPhase(PhaseSkillSetInfo& phase);
    float OnDamaged(EntityBase& damager, EntityBase& damagee, float amount, DamageCause cause);
    void SummonReward();

    Ref<ObjectPool> _enemyObjPool;
    std::vector<std::unique_ptr<IMoveSetBase>> _moveSetClass;
    size_t _moveSetIndex = 0, _skillSetIndex = 0;
    float _moveSetTimer = 0, _skillSetTimer = 0;
    bool _isDead = false;
};

}  // namespace ww
