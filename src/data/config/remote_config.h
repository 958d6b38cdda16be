#pragma once

#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/json.h"
#include "engine/core/per_run.h"

namespace ww {

WW_ENUM(GenerateRewardType, Gold, Exp, Scroll, Equipment);

/// What a main stage pays at its end. `stage` is its number, from 1. These values hold until a chart names others.
struct StageRewardInfo {
    int goldStartValue = 500;
    int goldAddValue = 100;
    int clearBonusGold = 500;
    int expStartValue = 1000;
    int expAddValue = 200;
    int clearBonusExpMulValue = 2;

    int GetRewardGold(int stage, bool isClear = false) const;
    int GetRewardExp(int stage, bool isClear = false) const;
};

/// How the item generator's output grows with the player's highest stage. These rates hold until a chart names others.
struct ItemGenerateRewardInfo {
    int goldStartValue = 4000;
    int goldAddValue = 200;
    int expStartValue = 3000;
    int expAddValue = 600;
    int scrollStartStage = 0;
    int scrollStartValue = 5;
    int scrollIncreaseStageTerm = 6;
    int equipStartStage = 0;
    int equipStartValue = 1;
    int equipIncreaseStageTerm = 8;
};

/// The tuning that the operators change on the back end. All of it but the two records of rates is empty until its
/// chart has been read.
struct RemoteConfig {
    static RemoteConfig& Get() { return PerRun<RemoteConfig>(); }

    static int GetGenerateItem(GenerateRewardType type, int stage);
    /// Throws unless each day of the attendance calendar has its reward, and its boxes have some.
    void RequireAttendanceRewards() const;

    std::vector<std::string> AccAttendRewardList;
    std::vector<std::string> AttendRewardList;
    std::vector<int> InfinityAbilityMaxLvArr;
    std::vector<float> InfinityAbilityLvRiseArr;
    ww::StageRewardInfo StageRewardInfo;
    ww::ItemGenerateRewardInfo ItemGenerateRewardInfo;
    bool StoreLockCheck = false;
    bool RankingLock = false;
    std::string DiscordURL;
};

struct RemoteConfigSetting {
    /// Overwrites the values that the chart names, and skips names it does not know.
    void JsonToConfigSetting(const Json& jsonData);
};

}  // namespace ww
