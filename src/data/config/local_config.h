#pragma once

namespace ww {

/// The tuning that only an update of the program can change.
struct LocalConfig {
    /// The index of the last main stage.
    static constexpr int MaxStage = 27;
    /// The days of the attendance calendar, each with its reward.
    static constexpr int AttendanceDays = 28;
    /// The boxes along the gauge of the day's mission points, each with its reward.
    static constexpr int DailyQuestRewardBoxes = 5;
    /// In diamonds.
    static constexpr int CostForChangeNickname = 1000;
    /// The hours after which the item generator is full.
    static constexpr int MaxGenerateTime = 16;
    /// The minutes of production that a quick generation pays out.
    static constexpr int FastGenerateTime = 300;
    static constexpr float PlatinumPassGenerateMultiValue = 1.5f;
    /// The `maxStage` from which each content is open.
    static constexpr const char* GoldContentLock = "3";
    static constexpr const char* RankingContentLock = "8";
    /// The run of draws below Epic that earns a draw from the epic table.
    static constexpr int EpicPickUpCount = 10;
};

/// The colours of item names and frames, by tier.
struct RankColorCode {
    static constexpr const char* Common = "#BDCAEE";
    static constexpr const char* Uncommon = "#135007";
    static constexpr const char* Rare = "#3AB3FF";
    static constexpr const char* Epic = "#CE6FFF";
    static constexpr const char* Unique = "#7F3402";
    static constexpr const char* Legend = "#400303";
};

}  // namespace ww
