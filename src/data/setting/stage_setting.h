#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"

namespace ww {

/// What the lobby knows of the main stages, by stage index.
struct StageSetting {
    void JsonToStageRewardData(const Json& jsonData);
    /// Nothing when the chart has no row for the stage index.
    const std::string* GetStageReward(int stage) const;
    /// Throws unless every stage has its reward.
    void RequireStageRewards() const;

    /// The reward text for the first clear.
    std::vector<std::string> stageRewardList;
    /// In seconds.
    std::vector<int> stageTimeList;
};

}  // namespace ww
