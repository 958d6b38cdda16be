#pragma once

#include "backend/models/upgrade_model.h"
#include "battle/entity/entity_base.h"
#include "data/skill/skill_id.h"
#include "engine/motion/tween.h"
#include "engine/render/trail_renderer.h"
#include "skills/base/effect_id.h"

namespace ww {

class ItemEater;
class Enemy;
class SkillBase;
class VirtualJoystick;

using SkillList = std::vector<Ref<SkillBase>>;

/// The hero: steered by the joystick, holder of every skill, and the only body that can come back from death.
class Player : public EntityBase {
public:
    using SkillMap = OrderedMap<SkillID, Ref<SkillBase>>;

    void Describe(Schema& schema) override;

    void Init(const Stats& stats) override;
    void PreDead() override;
    /// The first time, offers the last chance; the second time, loses the battle.
    void Destroy(bool setActive) override;
    /// For a skill that vetoes the hero's death: plays the "EntitySP" pose whose clip ends in `Revive`.
    void BeginRevival(int pose);
    /// `cause` is the id of the skill that revives, or 0 when the player paid.
    void Revive(int cause);
    float Damaged(DamageInfo hit) override;
    void SetDefense(float defense) override { EntityBase::SetDefense(std::min(defense, 0.9f)); }

    /// Heals through the damage entry, so the amount is subject to its hooks and lockouts.
    float Restore(float amount) { return Damaged({.damage = -amount, .damager = this}); }
    void GetExp(float addExp);
    void GetGold(float addGold) { Gold = ToInt(static_cast<double>(Gold) + FloorToInt(goldMultiply * addGold)); }

    // What the player has earned between battles.
    void AddInfAttribute(const UpgradeModel& upgrades);
    void AddAttribute(const UpgradeModel& upgrades);
    void AddStageEffect(const std::vector<EffectID>& effects);
    /// Folds the percentages gathered during set-up into the base values.
    void ConvertBuffToPassive();

    /// Starts a skill that is new to the hero, and upgrades one that he holds.
    void SelectSkill(SkillBase& skill, int skillLevel);
    bool HasSkill(SkillID id) const;
    /// Forgets an active or a passive; the skill itself is left alone.
    void RemoveSkill(SkillID id);
    SkillList UpgradeableSkills() const;
    void SetTargetSkill(SkillBase& weapon);
    /// 1 right after a use of the main weapon, 0 when it is ready.
    void SetSkillGauge(float value);

    // For the developer panel.
    void ResetStat(float health, float damage, float speed);
    void ToggleGodMode() { _godMode = !_godMode; }

    SkillMap ActiveSkills, PassiveSkills, Equipments;
    SkillList Attributes, stageEffects;
    /// The main weapon, whose cooldown the gauge shows.
    Ref<SkillBase> targetSkill;
    Ref<Enemy> lastDamagedEnemy;
    Vec2 lastDeadEnemy{};

    float passiveMultiply = 1;
    float rangeMultiply = 1;
    float durationMultiply = 1;
    float cooldownMultiply = 1;
    float shotSpeedMultiply = 1;
    float goldMultiply = 1;
    float expMultiply = 1;
    float targetSkillDamageMultiply = 1;
    float activeRerollRate = 0;
    float additionalHealAmount = 0;

    float Exp = 0;
    int Level = 1;
    int Gold = 0;
    /// Where the stick last pointed.
    Vec2 Direction = kUp;
    bool isMove = false;
    /// From a revival until the hero can be hit again.
    bool revivng = false;

    /// A main weapon has become the `targetSkill`.
    Event<SkillBase&> OnTargetSkill;
    Event<Player&> OnLevelUp;
    Event<Player&, int> OnRevival;
    AmountHook<float> OnExpConsume;

    Ref<VirtualJoystick> joystick;
    Ref<ItemEater> itemEater;
    Ref<Object> attributeHolder, spriteParent, arrowTransform;
    Ref<ParticleSystem> trailParticle;
    Ref<TrailRenderer> trailRenderer;
    Ref<SpriteRenderer> skillSprite;
    /// Shows the main weapon in the hero's hand.
    Ref<Animator> skillSlot;

private:
    void Start() override;
    void OnCollisionStay(Collider& other) override;

    float ForceDistortion() const override { return 0.9f; }
    bool TriggerOnPreDead() const override { return false; }
    Wait StepWait() const override { return PhysicsStep(); }
    Vec2 GetMoveVelocity() override;
    void DirectionSetting() override;

    void ResetMultipliers();
    void Carry(SkillBase& skill);

    Curve _deadTimeEase;
    Tween _slowMotion;
    bool _lastChance = true;
    bool _godMode = false;
    Vec2 _prevPos{};
    /// The speed factor that death has set aside.
    float _prevSpeedMul = 0;
};

}  // namespace ww
