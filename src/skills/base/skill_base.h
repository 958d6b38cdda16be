#pragma once

#include "battle/entity/player.h"
#include "battle/pool/object_pool.h"
#include "data/skill/skill_data.h"

namespace ww {

enum class SkillKind { Active, Passive, Attribute, Special, Equipment };

constexpr SkillKind KindOf(SkillID id) {
    const int number = static_cast<int>(id);
    if (number <= 200) return SkillKind::Active;
    if (number <= 300) return SkillKind::Passive;
    if (number <= 600) return SkillKind::Attribute;
    return number <= 1000 ? SkillKind::Special : SkillKind::Equipment;
}

/// One level's parameters, by column. A column that the sheet lacks is an error that names the skill.
class SkillRow {
public:
    SkillRow(SkillID id, const std::vector<float>& values) : _id(id), _values(values) {}

    float operator[](size_t column) const;
    int Count(size_t column) const { return ToInt((*this)[column]); }

private:
    SkillID _id;
    const std::vector<float>& _values;
};

/// Whatever the hero can hold in a battle. A timed skill is used whenever its cooldown has run out; the cooldown starts
/// again when the skill clears `isRunning`.
///
/// A pick is at level 2 once taken and can rise to 5. Level 6 is an active's evolution.
class SkillBase : public Component {
public:
    static constexpr int kTopLevel = 5, kEvolvedLevel = 6;

    struct Traits {
        SkillID id = SkillID::Null;
        /// The passive that an active needs to evolve.
        SkillID evolution = SkillID::Null;
        bool isPassive = true;
        bool useTimer = true;
        /// The hero's cooldown bonus does not apply.
        bool ignoreFinalCooldown = false;
        /// The first use comes at once, not after a cooldown.
        bool startOnUse = true;
    };

    explicit SkillBase(const Traits& traits) : _traits(traits) {}
    void Describe(Schema& schema) override;

    SkillID GetSkillID() const { return _traits.id; }
    SkillID EvolutionSkillID() const { return _traits.evolution; }
    bool IsPassive() const { return _traits.isPassive; }
    bool IsEvolved() const { return level > kTopLevel; }
    /// The name of a sound or a state, with the suffix once evolved.
    std::string ByForm(std::string name, std::string_view suffix = "_Evo") const {
        return IsEvolved() ? name.append(suffix) : name;
    }

    virtual void StartSkill(Player& targetPlayer, int startLevel);
    /// Cuts off a use in progress, and fires again on the next frame.
    virtual void UpgradeSkill();
    virtual void DestroySkill();
    /// Upgrades up to the level, whatever the rules of evolution say.
    virtual void SetSkillLevel(int targetLevel);
    virtual void ReturnObject(Object& object) { skillObjectPool->ReturnObject(object); }
    void StartTimerFunction();
    void StopTimerFunction() { _skillRoutine.Stop(); }
    float FinalCooldown() const;

    /// Hits as the hero, under this skill's damage id unless `hit` names one, and books the result.
    float Strike(EntityBase& target, DamageInfo hit);
    /// Books a hit that the skill dealt by itself.
    void AddDamageAndKill(float prevHealth, float damage, bool kill);

    bool CanUpgrade(const SkillList& held) const;
    /// Whether the skill has its evolved look at this level.
    bool NeedEvolutionResource(int targetLevel) const { return targetLevel >= kEvolvedLevel && !IsPassive(); }
    bool IsEvolutionPart(const SkillList& list) const { return !GetEvolutionTarget(*this, list, false).empty(); }
    /// The entries that pair up with `target`; with `filter`, only the actives that could still evolve.
    static SkillList GetEvolutionTarget(const SkillBase& target, const SkillList& list, bool filter);
    static bool Contains(SkillID id, const SkillList& list);
    static void Remove(SkillID id, SkillList& list);

    std::string NextLevelName(int targetLevel) const;
    std::string NextLevelDescription(int targetLevel) const;
    /// One row per level for an active, and a single row for any other skill.
    const SkillValues& VariableSheet() const;
    /// For a skill that has no id to find its rows by.
    void SetVariableSheet(SkillValues rows) { _variableSheet = std::move(rows); }
    /// Counts from 0, so an active at level L has row L - 1.
    SkillRow Row(int index = 0) const;

    int level = 1;
    /// A main weapon: it comes with equipment, and shows in the hero's hand.
    bool weaponSkill = false;
    /// The legendary form of a main weapon.
    bool specialAttack = false;
    /// As the main weapon, it drives the hero's gauge.
    bool useSkillCooldown = true;
    /// In use. The cooldown waits for this to be cleared.
    bool isRunning = false;
    float skillCooldown = 0;
    /// Seconds until the next use.
    float Timer = 0;
    Ref<ObjectPool> skillObjectPool;
    Ref<Player> player;

protected:
    /// One use.
    virtual void SkillFunction() {}
    virtual void EvolutionSkillFunction() { SkillFunction(); }

private:
    Routine SkillRoutine();
    void ShowWeapon();

    Traits _traits;
    mutable SkillValues _variableSheet;
    RoutineHandle _skillRoutine;
};

}  // namespace ww
