#pragma once

#include "backend/models/player_model.h"
#include "data/config/global_value.h"

namespace ww {

/// Where the player stands with the main stage that is selected.
struct StageProgress {
    explicit StageProgress(const PlayerModel& player)
        : stage(GlobalValue::Get().curStage), isPlayable(stage <= player.maxStage), isCleared(stage < player.maxStage) {
        if (isPlayable && stage < std::ssize(player.stageDataList)) record = player.stageDataList[stage];
    }

    bool CanReceiveReward() const { return isCleared && !record.isReceiveReward; }

    int stage;
    bool isPlayable, isCleared;
    /// Blank for a locked stage.
    PlayerStageData record;
};

}  // namespace ww
