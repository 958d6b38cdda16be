#pragma once

#include "data/skill/equipment_skill_data.h"
#include "engine/scene/component.h"

namespace ww {

class Player;

/// What the battle sees of the manager that runs the effect lines of the hero's equipment.
class EquipmentTriggers : public Component {
public:
    /// Once per battle.
    virtual void Init(Player& player, const std::vector<EquipmentSkillData>& lines) = 0;
};

}  // namespace ww
