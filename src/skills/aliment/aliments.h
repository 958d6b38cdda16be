#pragma once

#include "battle/entity/hooks.h"
#include "engine/async/event.h"
#include "skills/base/aliment_base.h"

namespace ww::skills {

/// An effect that changes one stat in proportion to its level, and gives it back at its end.
class StatAliment : public AlimentBase {
protected:
    using AlimentBase::AlimentBase;
    /// Called with the level at the start, and with its negative at the end.
    virtual void Change(float levels) = 0;

    void OnAlimentStart() override { Change(Level); }
    void OnAlimentEnd() override;
};

/// 1 % more damage per level.
struct DamageIncrease : StatAliment {
    DamageIncrease() : StatAliment(AlimentID::DamageIncrease) {}
    void Change(float levels) override;
};

/// 25 % more speed per level.
struct Haste : StatAliment {
    Haste() : StatAliment(AlimentID::Haste) {}
    void Change(float levels) override;
};

/// 1 % more defence per level.
struct Resistance : StatAliment {
    Resistance() : StatAliment(AlimentID::Resistance) {}
    void Change(float levels) override;
};

/// 10 % less speed per level.
struct Slow : StatAliment {
    explicit Slow(AlimentID id = AlimentID::Slow) : StatAliment(id) {}
    void Change(float levels) override;
    void OnAlimentStart() override;
};

/// The same with another look, so the two add up.
struct Cold : Slow {
    Cold() : Slow(AlimentID::Cold) {}
};

/// 1 % shorter cooldowns per level; only for the hero.
struct AlimentReloaded : StatAliment {
    AlimentReloaded() : StatAliment(AlimentID::Reloaded) {}
    bool Affects(const EntityBase& body) const override;
    void Change(float levels) override;
};

/// Heals 1 % of the body's health per level.
struct AlimentRegeneration : AlimentBase {
    AlimentRegeneration() : AlimentBase(AlimentID::Regeneration) {}
    void AlimentFunction() override;
};

/// Burns 2 % of the body's health, but at most twice the hero's damage per level.
class Scald : public AlimentBase {
public:
    Scald() : AlimentBase(AlimentID::Scald) {}

private:
    void OnAlimentStart() override;
    void AlimentFunction() override;

    float _maxDamage = 0;
};

/// Absorbs damage worth 1 % of the body's health per level. Applying it again does not refill it.
class AlimentShield : public AlimentBase {
public:
    AlimentShield() : AlimentBase(AlimentID::Shield) {}

    /// Broken by damage; forgotten when the shield is applied again.
    Event<> OnShieldBreak;
    /// Broken or run out.
    Event<> OnShieldEnd;

private:
    void OnAlimentStart() override;
    void OnAlimentReset() override;
    void OnAlimentEnd() override;
    float Absorb(EntityBase& damager, EntityBase& damagee, float amount, DamageCause cause);

    float _shieldHealth = 0;
};

}  // namespace ww::skills
