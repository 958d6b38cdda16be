#pragma once

#include <vector>

#include "engine/core/json.h"
#include "engine/core/per_run.h"

namespace ww {

/// The two experience curves: the account's, and the hero's within a battle.
struct LevelData {
    static LevelData& Get() { return PerRun<LevelData>(); }

    static void LoadExpInfo(const Json& jsonData);
    /// The account level minus 1; 0 until the curve is loaded.
    static int ExpToLevel(int exp);

    /// What each level-up of a battle takes, from the sheet "InGameExp". An unreadable cell gives 0.
    static std::vector<float> DownloadInGameExp();

    /// The total experience at which each account level begins, ascending.
    std::vector<int> ExpList;
};

}  // namespace ww
