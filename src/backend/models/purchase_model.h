#pragma once

#include "backend/models/param_base.h"
#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"

namespace ww {

struct PurchaseParam {
    static constexpr const char* passStartTimes = "passStartTimes";
    static constexpr const char* passAttendanceTimes = "passAttendanceTimes";
    static constexpr const char* packageBuyCount = "packageBuyCount";
    static constexpr const char* totalPurchaseDic = "totalPurchaseDic";
    static constexpr const char* weeklypackageResetTime = "weeklypackageResetTime";
    static constexpr const char* monthlypackageResetTime = "monthlypackageResetTime";
    static constexpr const char* gachaCount = "gachaCount";
    static constexpr const char* gacha10Count = "gacha10Count";
    static constexpr const char* curEpicPickUpCount = "curEpicPickUpCount";
    static constexpr const char* deliveredPurchaseIds = "deliveredPurchaseIds";

    /// The columns that a draw changes.
    static std::vector<std::string> GetGachaParam() { return {gachaCount, gacha10Count, curEpicPickUpCount}; }
};

WW_ENUM(PassEnum, Silver, Gold, Platinum);

/// The table "purchase": passes, buy limits and draw counts. All times are the server's.
class PurchaseModel final : public ParamBase {
public:
    static constexpr int kPassDays = 31;

    void ReAllocProperties() override { *this = PurchaseModel(); }

    /// Lifts the daily buy limits, and the weekly and monthly ones whose period has turned. Weeks begin on Monday.
    void ZeroReset(DateTime curUtcTime);
    bool IsActive(DateTime curUtcTime, PassEnum pass) const;
    /// Any running pass skips the ads.
    bool AdRemove(DateTime curUtcTime) const;
    /// The pass's reward has not been taken on this day.
    bool IsCanAttendance(DateTime curUtcTime, PassEnum pass) const;
    void AddPackageBuyCount(const std::string& productId, int count);
    void AddTotalPurchaseCount(const std::string& productId, int count);

    /// Both by `PassEnum`.
    std::vector<DateTime> passStartTimes = std::vector<DateTime>(EnumCount<PassEnum>());
    std::vector<DateTime> passAttendanceTimes = std::vector<DateTime>(EnumCount<PassEnum>());
    /// Purchases in the running period, by product id.
    OrderedMap<std::string, int> packageBuyCount;
    OrderedMap<std::string, int> totalPurchaseCountDic;
    DateTime weeklypackageResetTime;
    DateTime monthlypackageResetTime;
    int gachaCount = 0;
    int gacha10Count = 0;
    int curEpicPickUpCount = 0;
    /// The platform's transaction ids of the paid purchases whose goods are saved, each written with its goods, so that
    /// a purchase that the platform reports again is confirmed without being paid twice. None is ever dropped: the
    /// platform may report a purchase again after any time.
    std::vector<std::string> deliveredPurchaseIds;

protected:
    std::vector<Column> Columns() override;

private:
    void LiftLimits(std::string_view period);
};

}  // namespace ww
