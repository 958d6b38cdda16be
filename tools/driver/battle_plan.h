#pragma once

#include "driver/game_driver.h"
#include "engine/core/enum.h"

namespace ww {

/// `Par` is what a player who pays nothing plausibly has on reaching the stage; `Max` is everything there is.
WW_ENUM(Gear, Fresh, Par, Max);

/// Which battle to play, and with what.
struct BattlePlan {
    /// Reads "main:N", "gold:N" or "ranking:N", counted from 1; throws for a stage that does not exist.
    static BattlePlan ForStage(std::string_view text);
    /// The main stages, the gold floors and the first ranking floor.
    static std::vector<BattlePlan> AllStages();

    std::string Name() const;
    /// Prepares the save, and enters the battle.
    void Enter(GameDriver& driver) const;

    StageType type = StageType::Default;
    /// From 0.
    int stage = 0;
    Gear gear = Gear::Fresh;
};

}  // namespace ww
