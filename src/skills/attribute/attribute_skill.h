#pragma once

#include "skills/base/hero_stats.h"
#include "skills/base/skill_base.h"

namespace ww::skills {

/// A node of the ability tree in battle. It is started once, never upgraded, and its changes and hooks stay to the end.
class AttributeSkill : public SkillBase {
public:
    explicit AttributeSkill(SkillID id) : SkillBase({.id = id, .useTimer = false}) {}
    explicit AttributeSkill(const Traits& traits) : SkillBase(traits) {}

    void Describe(Schema& schema) override;
    void StartSkill(Player& targetPlayer, int startLevel) final;

protected:
    /// The timer has begun by now, so its first wait is the template's cooldown and only later ones the sheet's.
    virtual void Begin(const SkillRow& row) = 0;

    void ShowStart() { _anim->Restart("StartSkill"); }
    void ShowEnd() { _anim->Restart("EndSkill"); }
    /// Fades an outline round the hero in or out.
    Tween FadeOutline(Color color, bool show, float seconds);

private:
    Ref<Animator> _anim;
    Tween _outlineFade;
};

/// Moves one stat by the first column.
template <SkillID id, StatChange change>
struct FlatAttribute : AttributeSkill {
    FlatAttribute() : AttributeSkill(id) {}
    void Begin(const SkillRow& row) override { change(*player, row[0]); }
};

/// Moves a stat by a step each time a count reaches a multiple, until the cap is reached or passed.
class GrowingAttribute : public AttributeSkill {
public:
    GrowingAttribute(SkillID id, StatChange change) : AttributeSkill(id), _change(change) {}

protected:
    void Begin(const SkillRow& row) override;
    void Count(int count);

private:
    StatChange _change;
    float _every = 0, _step = 0, _cap = 0;
    float _currentAddValue = 0;
};

/// Counts the level that the hero is leaving.
template <SkillID id, StatChange change>
struct LevelAttribute : GrowingAttribute {
    LevelAttribute() : GrowingAttribute(id, change) {}

    void Begin(const SkillRow& row) override {
        GrowingAttribute::Begin(row);
        player->OnLevelUp.Subscribe(this, [this](Player& hero) { Count(hero.Level); });
    }
};

/// Holds a shield up for a time.
class ShieldAttribute : public AttributeSkill {
public:
    using AttributeSkill::AttributeSkill;

protected:
    /// Ends when the time is over or `_shieldHealth` has run out.
    Routine HoldShield();

    /// The shield's share of the hero's health, and its seconds.
    float _skillHealth = 0, _skillDuration = 0;
    float _shieldHealth = 0;
    bool _isActivated = false;
};

}  // namespace ww::skills
