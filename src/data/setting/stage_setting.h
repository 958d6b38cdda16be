#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"

namespace ww {

/// What the lobby knows of the main stages, by stage index.
struct StageSetting {
    void JsonToStageRewardData(const Json& jsonData);

    /// The reward text for the first clear.
    std::vector<std::string> stageRewardList;
    /// In seconds.
    std::vector<int> stageTimeList;
};

}  // namespace ww
