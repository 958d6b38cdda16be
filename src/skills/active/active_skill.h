#pragma once

#include "battle/entity/enemy.h"
#include "battle/util/battle_sound.h"
#include "battle/util/in_game_util.h"
#include "skills/base/skill_base.h"

namespace ww::skills {

/// Base of the eighteen weapons. A weapon names its columns in `ApplyRow` and writes its use in `SkillFunction`.
class ActiveSkill : public SkillBase {
public:
    ActiveSkill(SkillID id, SkillID partner) : SkillBase({.id = id, .evolution = partner, .isPassive = false}) {}
    explicit ActiveSkill(const Traits& traits) : SkillBase(traits) {}
    void Describe(Schema& schema) override;

    /// Prepares the pool, and makes a main weapon the hero's `targetSkill`. A weapon without rows does not start.
    void StartSkill(Player& targetPlayer, int startLevel) override;
    /// Does nothing once evolved.
    void UpgradeSkill() final;

    /// Knocks an enemy bullet out of the air; false for anything else, and for a bullet that cannot be stopped.
    static bool Swat(Collider& other);

protected:
    /// The hero's "EntitySP" states for a main weapon's use.
    static constexpr int kSwingPose = 11, kJabPose = 12;

    /// Takes the parameters of the level that is about to begin; `player` is set.
    virtual void ApplyRow(const SkillRow& row) = 0;
    /// After an upgrade, with `level` raised.
    virtual void OnUpgraded() {}

    /// The damage of a weapon that profits from the hero's main-weapon bonus.
    float MainDamage(float factor) const { return player->Damage * (factor + player->targetSkillDamageMultiply); }
    /// A delay within a use, shortened by the hero's cooldown bonus.
    float FinalDelay(float seconds) const { return std::max(seconds * player->cooldownMultiply, 0.1f); }
    /// Makes a whole use of `count` shots, each followed by `delay` seconds; a pause holds it.
    void FireVolley(int count, float delay, std::function<void(int shot)> shoot);
    /// The direction to the target's heart, or the hero's facing when there is no target.
    Vec2 AimAt(const Ref<Enemy>& target) const;
    /// A spot roughly `degrees` clockwise from the hero's up: each axis draws its own distance.
    Vec2 SpotNearHero(float degrees, float nearest, float farthest) const;

    template <class T>
    T& Take(Vec2 position, float rotation = 0) {
        return skillObjectPool->GetObject<T>(position, rotation);
    }

private:
    Routine Volley(int count, float delay, std::function<void(int)> shoot);

    int _poolSize = 0;
};

}  // namespace ww::skills
