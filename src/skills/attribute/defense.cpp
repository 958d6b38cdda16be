// The defence branch of the ability tree.
#include "enemy_skills/objects/enemy_projectile.h"
#include "enemy_skills/objects/enemy_trace_projectile.h"
#include "skills/aliment/aliments.h"
#include "skills/attribute/attribute_skill.h"

namespace ww::skills {
namespace {

using enum SkillID;

using HealthUp = FlatAttribute<AD1_HealthUp, Raise<&Player::healthMultiply>>;
using DefenseUp = FlatAttribute<AD2_DefenseUp, RaiseDefense>;
using LevelDefenseUp = LevelAttribute<AD4_LevelDefenseUp, RaiseDefense>;

/// Trades damage for defence.
struct Tanker : AttributeSkill {
    Tanker() : AttributeSkill(AD4_Tanker) {}

    void Begin(const SkillRow& row) override {
        // Both changes are flat sums on the hero's stats, and nothing here takes them back.
        player->damageGlobalMultiply -= row[0];
        RaiseDefense(*player, row[1]);
    }
};

/// Kills raise the hero's full health.
struct DefenseDrain : GrowingAttribute {
    DefenseDrain() : GrowingAttribute(AD3_Drain, Raise<&Player::healthMultiply>) {}

    void Begin(const SkillRow& row) override {
        GrowingAttribute::Begin(row);
        Battle().AddEnemyEnableEvent(false, this, [this](EntityBase&) {
            // The kill being reported is not yet in KillCount, hence the added one. With a first
            // column of 50, the fiftieth kill brings the first step.
            Count(Battle().KillCount + 1);
            return true;
        });
    }
};

// Heals a fixed share of the hero's health at each use, whether or not he has been hit.
class AttributeRegeneration : public AttributeSkill {
public:
    AttributeRegeneration()
        : AttributeSkill({.id = AD2_Regeneration, .ignoreFinalCooldown = true, .startOnUse = false}) {}

private:
    void Begin(const SkillRow& row) override {
        _share = row[0];
        skillCooldown = row[1];
    }

    void SkillFunction() override {
        // The share is taken from the health at this moment, so later gains in health make the
        // heal larger.
        player->Restore(player->FinalHealth() * _share);
        isRunning = false;
    }

    float _share = 0;
};

/// Heals after each quiet spell. Any hit breaks the quiet, and so does another heal.
class RegenerationV2 : public AttributeSkill {
public:
    RegenerationV2() : AttributeSkill({.id = AD3_RegenerationV2, .ignoreFinalCooldown = true, .startOnUse = false}) {}

private:
    void Begin(const SkillRow& row) override {
        _quietTime = row[0];
        _share = row[1];
        // The hook only notes the time and returns the amount as it came, so the damage stays the
        // same. It does not look at the amount, so even a zero restarts the quiet.
        player->OnEntityDamaged.Subscribe(this, [this](EntityBase&, EntityBase&, float amount, DamageCause) {
            _time = Time::Now();
            return amount;
        });
    }

    void SkillFunction() override {
        // Cleared before the test, so that a use that heals nothing still ends and the next one
        // can come.
        isRunning = false;
        // With a quiet time of 5 and the last hit at second 12, nothing is healed up to and
        // including second 17.
        if (Time::Now() <= _time + _quietTime) return;
        _time = Time::Now();
        player->Restore(player->FinalHealth() * _share);
    }

    float _quietTime = 0, _share = 0;
    /// When the quiet began.
    float _time = 0;
};

/// A shield that comes back one cooldown after it has broken or run out.
class AttributeShield : public AttributeSkill {
public:
    AttributeShield() : AttributeSkill({.id = AD3_Shield, .startOnUse = false}) {}

private:
    void Begin(const SkillRow& row) override {
        _share = row[0];
        _duration = row[1];
        skillCooldown = row[2];
    }

    void SkillFunction() override {
        // Returns the old value and clears the flag in one step, so this branch is taken once.
        if (std::exchange(_isFirst, false)) {
            isRunning = false;
            return;
        }
        ShowStart();
        // The shield counts its level in hundredths of the health, so a share of 0.3 becomes level
        // 30. The duration limits a shield that nobody breaks.
        AlimentBase::AddAliment<AlimentShield>(*player, -1, _duration, _share * 100)
            ->OnShieldEnd.Subscribe(this, [this] {
                ShowEnd();
                // OnShieldEnd comes for a broken shield and for one that ran out, so the use is
                // closed in both cases. Until then isRunning stays set.
                isRunning = false;
            });
    }

    float _share = 0, _duration = 0;
    /// The first use only starts the sheet's cooldown.
    bool _isFirst = true;
};

/// Slower but tougher. The hero heals steadily while nothing hits him, and food restores him fully.
class TankerV2 : public AttributeSkill {
public:
    TankerV2() : AttributeSkill({.id = AD5_TankerV2, .evolution = IP_Speed, .startOnUse = false}) {}

private:
    void Begin(const SkillRow& row) override {
        // The speed is lowered by a flat amount, not by a share of what the hero has now.
        player->moveSpeedMultiply -= row[0];
        RaiseDefense(*player, row[1]);
        _quietTime = row[2];
        _share = row[3];
        skillCooldown = row[4];
        player->OnEntityDamaged.Subscribe(this, &TankerV2::OnDamaged);
        Battle().OnFoodConsume.Subscribe(this, &TankerV2::OnFoodEat);
    }

    void SkillFunction() override {
        isRunning = false;
        // Unlike RegenerationV2, a heal does not restart the quiet here. Once the quiet time has
        // passed, each use heals until the next hit.
        if (Time::Now() <= _time + _quietTime) return;
        ShowStart();
        player->Restore(player->FinalHealth() * _share);
    }

    float OnDamaged(EntityBase&, EntityBase&, float amount, DamageCause) {
        // Only real damage breaks the quiet; amounts of zero or less leave the time as it was.
        if (amount > 0) _time = Time::Now();
        return amount;
    }

    // Ignores the food's own value and answers with the hero's full health instead.
    float OnFoodEat(float) {
        ShowStart();
        return player->FinalHealth();
    }

    float _quietTime = 0, _share = 0;
    /// The last hit.
    float _time = 0;
};

/// A shield at the coming of each boss. Even the hit that empties it is absorbed whole.
class ShieldV2 : public ShieldAttribute {
public:
    // Runs without a timer, because the coming of a boss starts the shield and not a cooldown.
    ShieldV2() : ShieldAttribute({.id = AD5_ShieldV2, .evolution = IP_Speed, .useTimer = false}) {}

private:
    void Begin(const SkillRow& row) override {
        _skillHealth = row[0];
        _skillDuration = row[1];
        Self().SetLocalPosition({0, 0.15f});
        player->OnEntityDamaged.Subscribe(this, &ShieldV2::OnDamaged);
        // HoldShield fills the shield anew from the hero's full health at that moment, so nothing
        // carries over from the last boss.
        Battle().OnBossSpawned.Subscribe(this, [this](Enemy&) { StartRoutine(HoldShield()); });
    }

    float OnDamaged(EntityBase&, EntityBase&, float amount, DamageCause) {
        // Outside the span in which HoldShield runs, damage passes unchanged.
        if (amount <= 0 || !_isActivated) return amount;
        // May go below zero: 10 left against a hit of 25 gives -15, and still nothing reaches the
        // hero. HoldShield notices this on a later frame, and hits that land before then are
        // absorbed as well.
        _shieldHealth -= amount;
        return 0;
    }
};

/// Wipes out every bullet that comes near, except those of bosses.
struct MissProjectile : AttributeSkill {
    MissProjectile() : AttributeSkill(AD5_MissProjectile) {}

    // Needs nothing from the row; the whole effect lies in the trigger below.
    void Begin(const SkillRow&) override {}

    void OnTriggerEnter(Collider& other) override {
        // The two bullet types are looked up separately, and a lookup that finds nothing is
        // skipped in WipeOut.
        WipeOut(other.Get<enemy_skills::EnemyProjectile>());
        WipeOut(other.Get<enemy_skills::EnemyTraceProjectile>());
    }

    // A template through `auto`, so that one body serves both types; each needs only IsBoss and
    // RemoveBullet.
    static void WipeOut(const auto& bullet) {
        if (bullet && !bullet->IsBoss()) bullet->RemoveBullet(0.1f);
    }
};

}  // namespace

WW_COMPONENT(HealthUp);
WW_COMPONENT(AttributeRegeneration);
WW_COMPONENT(DefenseUp);
WW_COMPONENT(AttributeShield);
WW_COMPONENT(RegenerationV2);
WW_COMPONENT(DefenseDrain);
WW_COMPONENT(Tanker);
WW_COMPONENT(LevelDefenseUp);
WW_COMPONENT(TankerV2);
WW_COMPONENT(ShieldV2);
WW_COMPONENT(MissProjectile);

}  // namespace ww::skills
