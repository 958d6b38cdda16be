// The attack branch of the ability tree.
#include "skills/attribute/attribute_skill.h"

namespace ww::skills {
namespace {

using enum SkillID;

using DamageUp = FlatAttribute<AO1_DamageUp, Raise<&Player::damageGlobalMultiply>>;
using DamageUpDefault = FlatAttribute<AO2_DamageUpDefault, Raise<&Player::damageDefaultMultiply>>;
using DamageUpSpecial = FlatAttribute<AO2_DamageUpSpecial, Raise<&Player::damageSpecialMultiply>>;
using LevelDamageUp = LevelAttribute<AO4_LevelDamageUp, Raise<&Player::damageGlobalMultiply>>;

/// Trades defence for damage.
struct Berserker : AttributeSkill {
    Berserker() : AttributeSkill(AO4_Berserker) {}

    void Begin(const SkillRow& row) override {
        player->damageGlobalMultiply += row[0];
        RaiseDefense(*player, -row[1]);
    }
};

/// More damage to whatever is hurt already.
struct Mark : AttributeSkill {
    Mark() : AttributeSkill(AO3_Mark) {}

    void Begin(const SkillRow& row) override {
        player->OnEntityAttacked.Subscribe(this,
                                           [bonus = row[0]](EntityBase&, EntityBase& body, float amount, DamageCause) {
                                               return body.Health < body.MaxHealth ? amount + amount * bonus : amount;
                                           });
    }
};

/// Now and then a hit heals the hero by a share of his attack.
class Drain : public AttributeSkill {
public:
    Drain() : AttributeSkill(AO3_Drain) {}

private:
    void Begin(const SkillRow& row) override {
        _share = row[0];
        skillCooldown = row[1];
        player->OnEntityAttacked.Subscribe(this, &Drain::OnAttacked);
    }

    float OnAttacked(EntityBase&, EntityBase&, float amount, DamageCause) {
        if (Time::Now() <= _time) return amount;
        _time = Time::Now() + skillCooldown;
        player->Restore(player->Damage * _share);
        return amount;
    }

    float _share = 0;
    /// The end of the lockout.
    float _time = 0;
};

/// Every so many kills give more damage for a while.
class Rage : public AttributeSkill {
public:
    Rage() : AttributeSkill(AO3_Rage) {}

private:
    void Begin(const SkillRow& row) override {
        _kills = row[0];
        _damageIncrease = row[1];
        skillCooldown = row[2];
        _repeats = row.Count(3);
        _duration = row[4];
        Battle().AddEnemyEnableEvent(false, this, std::bind_front(&Rage::OnKill, this));
    }

    bool OnKill(EntityBase&) {
        // A body is counted only at the end of its death clip.
        if (Time::Now() > _time && IsMultiple(Battle().KillCount + 1, _kills) && _activeCount++ <= _repeats) {
            _time = Time::Now() + skillCooldown;
            StartRoutine(DurationRoutine());
        }
        return true;
    }

    Routine DurationRoutine() {
        player->damageGlobalMultiply += _damageIncrease;
        if (_stacks++ == 0) ShowStart();
        co_await Seconds(_duration);
        player->damageGlobalMultiply -= _damageIncrease;
        if (--_stacks == 0) ShowEnd();
    }

    float _kills = 0, _damageIncrease = 0, _duration = 0;
    /// How often it may come again after the first time.
    int _repeats = 0;
    int _activeCount = 0, _stacks = 0;
    /// The end of the lockout.
    float _time = 0;
};

/// A hit at low health opens a window in which the hero is stronger, and hits heal him instead.
class DrainShield : public ShieldAttribute {
public:
    DrainShield() : ShieldAttribute({.id = AO5_DrainShield, .evolution = IP_Speed, .useTimer = false}) {}

private:
    void Begin(const SkillRow& row) override {
        _healthPercent = row[0];
        _skillDuration = row[1];
        _skillHealth = row[2];
        _damageIncrease = row[3];
        _consumePercent = row[4];
        skillCooldown = row[5];
        _repeats = row.Count(6);
        player->OnEntityDamaged.Subscribe(this, &DrainShield::OnDamaged);
    }

    float OnDamaged(EntityBase&, EntityBase&, float amount, DamageCause cause) {
        if (amount <= 0 || cause == DamageCause::Critical) return amount;
        if (_isActivated) {
            player->Damaged({.damage = -_consumePercent * amount,
                             .damager = player,
                             .damageID = static_cast<int>(GetSkillID()),
                             .delay = 0,
                             .cause = DamageCause::Heal});
            return 0;
        }
        const bool isLow = player->Health / player->FinalHealth() <= _healthPercent;
        if (Time::Now() >= _time && isLow && _currentActiveCount++ <= _repeats) StartRoutine(OnActivate());
        return amount;
    }

    Routine OnActivate() {
        _time = Time::Now() + skillCooldown;
        player->damageGlobalMultiply += _damageIncrease;
        co_await HoldShield();
        player->damageGlobalMultiply -= _damageIncrease;
    }

    float _healthPercent = 0, _damageIncrease = 0, _consumePercent = 0;
    /// How often it may come again after the first time.
    int _repeats = 0;
    int _currentActiveCount = 0;
    /// The end of the lockout, which counts from a window's start.
    float _time = 0;
};

/// Each spell without a hit makes the hero stronger and the whole battle faster. One hit ends it all.
class GameSpeedUp : public AttributeSkill {
public:
    GameSpeedUp() : AttributeSkill({.id = AO5_GameSpeedUp, .evolution = IP_Speed, .useTimer = false}) {}

private:
    void Begin(const SkillRow& row) override {
        skillCooldown = row[0];
        _increaseDamage = row[1];
        _increaseGameSpeed = row[2];
        _maxStacks = row.Count(3);
        player->OnEntityDamaged.Subscribe(this, &GameSpeedUp::OnDamaged);
        StartRoutine(TimerRoutine());
    }

    Routine TimerRoutine() {
        while (true) {
            _nextStack = Time::Now() + skillCooldown;
            do {
                co_await NextFrame();
            } while (Time::Now() < _nextStack);
            // A change of speed would undo the slow motion of the hero's death.
            if (_stacks >= _maxStacks || !player->isEnable) continue;
            AddStacks(1);
            ShowStart();
        }
    }

    float OnDamaged(EntityBase&, EntityBase&, float amount, DamageCause) {
        if (amount <= 0) return amount;
        _nextStack = Time::Now() + skillCooldown;
        if (_stacks == 0) return amount;
        AddStacks(-_stacks);
        ShowEnd();
        return amount;
    }

    void AddStacks(int count) {
        _stacks += count;
        player->damageGlobalMultiply += _increaseDamage * static_cast<float>(count);
        Battle().SetTimeScale(_increaseGameSpeed * static_cast<float>(count));
    }

    float _increaseDamage = 0, _increaseGameSpeed = 0;
    int _maxStacks = 0, _stacks = 0;
    float _nextStack = 0;
};

/// More damage at low health. It is judged at each hit, and each heal that passes the hooks, by what that will leave.
class RageV2 : public AttributeSkill {
public:
    RageV2() : AttributeSkill({.id = AO5_RageV2, .evolution = IP_Speed, .useTimer = false}) {}

    void Describe(Schema& schema) override {
        AttributeSkill::Describe(schema);
        schema.Field("outlineColor", _outlineColor);
        schema.Handler("EnableOutline", this, &RageV2::EnableOutline);
        schema.Handler("DisableOutline", this, &RageV2::DisableOutline);
    }

private:
    void Begin(const SkillRow& row) override {
        _healthPercent = row[0];
        _damageIncrease = row[1];
        player->OnEntityDamaged.Subscribe(this, &RageV2::OnDamaged);
    }

    float OnDamaged(EntityBase&, EntityBase&, float amount, DamageCause) {
        const float left = player->Health - amount;
        const bool isLow = left > 0 && left / player->MaxHealth < _healthPercent;
        if (std::exchange(_isActivated, isLow) == isLow) return amount;
        player->damageGlobalMultiply += isLow ? _damageIncrease : -_damageIncrease;
        isLow ? ShowStart() : ShowEnd();
        return amount;
    }

    void EnableOutline(float duration) { FadeOutline(_outlineColor, true, duration); }
    void DisableOutline(float duration) { FadeOutline(_outlineColor, false, duration); }

    Color _outlineColor = Color::Hex(0xf13c2a);
    float _healthPercent = 0, _damageIncrease = 0;
    bool _isActivated = false;
};

}  // namespace

WW_COMPONENT(DamageUp);
WW_COMPONENT(DamageUpDefault);
WW_COMPONENT(DamageUpSpecial);
WW_COMPONENT(Drain);
WW_COMPONENT(Mark);
WW_COMPONENT(Rage);
WW_COMPONENT(Berserker);
WW_COMPONENT(LevelDamageUp);
WW_COMPONENT(DrainShield);
WW_COMPONENT(GameSpeedUp);
WW_COMPONENT(RageV2);

}  // namespace ww::skills
