#pragma once

#include "data/skill/equipment_skill_data.h"
#include "engine/async/event.h"

namespace ww::skills {

/// A line of the sheet, with what it has done in this battle.
struct EquipmentLine : EquipmentSkillData {
    explicit EquipmentLine(const EquipmentSkillData& data) : EquipmentSkillData(data) {}

    int Count() const { return newExecuteCount >= 0 ? newExecuteCount : executeCount; }
    float Rate() const { return newExecuteRate >= 0 ? newExecuteRate : executeRate; }

    int remainExecuteCount = -1;
    /// What other lines have put in place of the sheet's values; below 0 for nothing.
    int newExecuteCount = -1;
    float newExecuteRate = -1;
    bool isInit = false;

    /// The health condition of the line held when it was last judged.
    bool isRunning = false;
    /// And the skill then really ran, so there is something to take back.
    bool isApplied = false;
    /// In the middle of its own effect, which must not set it off again.
    bool isBusy = false;

    Event<> OnExecuteFailed, OnTriggerActivated;
    /// The line's shield has broken, or its revival is done.
    Event<> OnFunctionEnd;
};

}  // namespace ww::skills
