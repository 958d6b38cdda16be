#pragma once

#include "data/skill/skill_id.h"

namespace ww {

WW_ENUM(EquipmentTriggerID, Null, Passive, Timer, TriggerActivated, FunctionEnd, UpgradeEquipment, ChangeExecuteCount,
        ChangeExecuteRate, ExecuteFail, MonsterReward, SpecialMonsterReward, BossMonsterReward, EliteMonsterReward,
        FoodConsume, MagneticConsume, GoldConsume, ExpConsume, Damaged, Attacked, HealthRateUnder, HealthRateOver,
        LevelUp, Dead, Move, Stop);

/// One effect line of a piece of equipment, as the sheet has it: when it fires, and which skill it runs.
struct EquipmentSkillData {
    /// Whether `executeVariable` is the id of another line, which this one follows or changes.
    bool NamesLine() const {
        using enum EquipmentTriggerID;
        return trigger == TriggerActivated || trigger == FunctionEnd || trigger == ChangeExecuteCount ||
               trigger == ChangeExecuteRate || trigger == ExecuteFail;
    }

    EquipmentTriggerID trigger = EquipmentTriggerID::Null;
    /// The chance to run; below 0 it always does.
    float executeRate = 0;
    /// The trigger's parameter.
    float executeVariable = 0;
    /// How often it may run in one battle; below 0 without limit.
    int executeCount = 0;
    SkillID targetFunction = SkillID::Null;
    int functionVariable = 0;
    /// Equipment key x 100 + tier x 10 + the line's number within its tier.
    int equipmentSkillID = 0;
};

}  // namespace ww
