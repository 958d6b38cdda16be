#pragma once

#include <string>
#include <string_view>

#include "data/config/global_value.h"
#include "data/stage/stage_data.h"
#include "engine/core/json.h"

namespace ww {

/// Turns a stage sheet into a stage. Every row spawns something; the first also holds the stage's own values, and the
/// first four hold the arena. Only the enemy id and the arena must be readable: any other number falls back to 0.
struct StageSheetReader {
    /// "Stage00001" for the first main stage, "Stage10001" for the first gold floor, "Stage20001" for the ranking.
    static std::string SheetName(StageType type, int index);

    /// From the back end's rows, whose columns are "Data0" to "Data20".
    static StageData LoadStageInfoWithJson(const Json& stageDict);
    /// From converted text, whose columns have the names of `HeaderLine`.
    static StageData LoadStageInfo(const Json& stageDict);
    /// From a shipped sheet in the folder "Stage".
    static StageData LoadStageInfo(const std::string& stageID);

    static std::string HeaderLine();
};

}  // namespace ww
