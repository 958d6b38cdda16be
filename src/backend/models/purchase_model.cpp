/*
 * Keeps the purchase row: when passes started, how often packages were bought and when the limits
 * were last lifted. `ZeroReset` clears the counts of the periodic packages, while the pass queries
 * only compare stored times with the time handed in. Nothing here reads a clock, so the caller
 * must supply the current server time.
 */
#include "backend/models/purchase_model.h"

#include <algorithm>

#include "backend/models/cells.h"
#include "data/item/item_util.h"

namespace ww {

namespace {

constexpr int kPackagesPerPeriod = 4;

/// The first day of the calendar was a Monday.
int64_t WeekNumber(DateTime time) {
    // Whole weeks since the calendar began: days 0 to 6 give 0, and day 7, the next Monday, gives
    // 1.
    return time.Ticks() / (7 * TimeSpan::kDay);
}

}  // namespace

// The daily limits are lifted on every call, so the caller must call this only when a new day has
// begun.
void PurchaseModel::ZeroReset(DateTime curUtcTime) {
    LiftLimits("daily");
    // Calendar weeks are compared, not elapsed days: after a reset on Sunday, the limits lift
    // again on Monday.
    if (WeekNumber(curUtcTime) > WeekNumber(weeklypackageResetTime)) {
        LiftLimits("weekly");
        weeklypackageResetTime = curUtcTime;
    }
    // The year test covers the turn of the year: from December to January the month falls from 12
    // to 1, and only the year grows.
    if (curUtcTime.Month() > monthlypackageResetTime.Month() || curUtcTime.Year() > monthlypackageResetTime.Year()) {
        LiftLimits("monthly");
        monthlypackageResetTime = curUtcTime;
    }
}

bool PurchaseModel::IsActive(DateTime curUtcTime, PassEnum pass) const {
    // A pass runs while fewer than 31 days have passed, so day 30 still counts and day 31 does
    // not. `at` throws if the list has no entry for the pass.
    return (curUtcTime - passStartTimes.at(static_cast<int>(pass))).Days() < kPassDays;
}

bool PurchaseModel::AdRemove(DateTime curUtcTime) const {
    return std::ranges::any_of(EnumValues<PassEnum>(), [&](PassEnum pass) { return IsActive(curUtcTime, pass); });
}

bool PurchaseModel::IsCanAttendance(DateTime curUtcTime, PassEnum pass) const {
    // Compares dates, so a reward taken at 23:59 is available again at 00:00. Whether the pass is
    // running is a separate question for `IsActive`.
    return curUtcTime.Date() != passAttendanceTimes.at(static_cast<int>(pass)).Date();
}

void PurchaseModel::AddPackageBuyCount(const std::string& productId, int count) {
    ItemUtil::ContainCheckAdd(packageBuyCount, productId, count);
}

void PurchaseModel::AddTotalPurchaseCount(const std::string& productId, int count) {
    ItemUtil::ContainCheckAdd(totalPurchaseCountDic, productId, count);
}

void PurchaseModel::LiftLimits(std::string_view period) {
    // Covers the ids from `qv_daily_0` to `qv_daily_3`, and likewise for the other periods. An id
    // with no count is skipped, not added.
    for (int i = 0; i < kPackagesPerPeriod; ++i)
        if (int* count = packageBuyCount.Find(fmt::format("qv_{}_{}", period, i))) *count = 0;
}

std::vector<Column> PurchaseModel::Columns() {
    return {
        ColumnOf(PurchaseParam::passStartTimes, passStartTimes),
        ColumnOf(PurchaseParam::passAttendanceTimes, passAttendanceTimes),
        ColumnOf(PurchaseParam::packageBuyCount, packageBuyCount),
        NotPasted(ColumnOf(PurchaseParam::totalPurchaseDic, totalPurchaseCountDic)),
        ColumnOf(PurchaseParam::weeklypackageResetTime, weeklypackageResetTime),
        ColumnOf(PurchaseParam::monthlypackageResetTime, monthlypackageResetTime),
        ColumnOf(PurchaseParam::gachaCount, gachaCount),
        ColumnOf(PurchaseParam::gacha10Count, gacha10Count),
        ColumnOf(PurchaseParam::curEpicPickUpCount, curEpicPickUpCount),
        ColumnOf(PurchaseParam::deliveredPurchaseIds, deliveredPurchaseIds),
    };
}

}  // namespace ww
