/*
 * Builds product ids from enum names and numbers, recognises them again by substrings, and works
 * out when a period's limits end. The ids built here and the marks searched for have to stay in
 * step.
 */
#include "lobby/store/products.h"

#include <algorithm>

#include "data/item/string_extension.h"
#include "engine/text/strings.h"

namespace ww {

std::string Products::DiaPackId(int index) {
    return fmt::format("qv_dia_{}", index);
}

std::string Products::PackageId(PackagePeriod period, int card) {
    // Weekly and card 2 give "qv_weekly_2".
    return fmt::format("qv_{}_{}", StringExtension::GetForefrontToLower(ToString(period)), card);
}

std::string Products::PassId(PassEnum pass) {
    return "qv_pass_" + NameOf(pass);
}

std::string Products::NameOf(PassEnum pass) {
    return StringExtension::GetForefrontToLower(ToString(pass));
}

bool Products::IsPass(std::string_view productId) {
    return Contains(productId, "pass");
}

bool Products::IsPackage(std::string_view productId) {
    constexpr const char* kMarks[] = {"package", "daily", "weekly", "monthly"};
    return std::ranges::any_of(kMarks, [&](const char* mark) { return Contains(productId, mark); });
}

bool Products::HasFreePackage(const PurchaseModel& purchase, PackagePeriod period) {
    return purchase.packageBuyCount.ValueOr(PackageId(period, 0)) == 0;
}

DateTime Products::NextReset(PackagePeriod period, DateTime now) {
    constexpr int kWeek = 7;
    // Going to the 1st before adding the month avoids a day that the next month lacks: January 31
    // gives February 1.
    if (period == PackagePeriod::Monthly) return DateTime(now.Year(), now.Month(), 1).AddMonths(1);
    // Sunday, 0, becomes (0 + 6) % 7 = 6, so a weekly reset is 1 day off. Monday becomes 0 and
    // gets 7: the next Monday, not today.
    const int daysSinceMonday = (static_cast<int>(now.DayOfWeek()) + kWeek - 1) % kWeek;
    return now.Date().AddDays(period == PackagePeriod::Weekly ? kWeek - daysSinceMonday : 1);
}

}  // namespace ww
