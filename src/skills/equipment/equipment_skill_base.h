#pragma once

#include "skills/base/skill_base.h"
#include "skills/equipment/equipment_line.h"

namespace ww::skills {

/// A skill that lines of equipment run. It has no timer, and all lines that name it share the one instance; the first
/// of them starts it, with its argument as the level.
class EquipmentSkillBase : public SkillBase {
public:
    explicit EquipmentSkillBase(SkillID id)
        : SkillBase({.id = id, .useTimer = false, .ignoreFinalCooldown = true, .startOnUse = false}) {}

    /// One upgrade, however far away the level is.
    void SetSkillLevel(int targetLevel) override {
        level = targetLevel - 1;
        UpgradeSkill();
    }

    /// One firing, with the line's argument.
    virtual void SkillFunctionWithVariable(int /*variable*/) {}
    /// Undoes such a firing, where that can be done.
    virtual void TakeBack(int /*variable*/) {}

    /// The line that is running the skill.
    EquipmentLine* baseData = nullptr;
    /// The body of the latest kill or hit that fired one of the skill's lines.
    Ref<EntityBase> damagee;

protected:
    static float Percent(int variable) { return 0.01f * static_cast<float>(variable); }
};

/// An equipment skill that an upgrade fires as well, with the new level as the argument.
class FiredByUpgrade : public EquipmentSkillBase {
public:
    using EquipmentSkillBase::EquipmentSkillBase;

    void UpgradeSkill() override {
        EquipmentSkillBase::UpgradeSkill();
        SkillFunctionWithVariable(level);
    }
};

}  // namespace ww::skills
