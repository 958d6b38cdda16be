/*
 * Keeps a screen open across midnight UTC and then claims something on it, to show how a stale
 * shop or quest list reacts.
 */
#include "engine/core/date_time.h"
#include "sim/tour.h"

namespace ww::sim {
namespace {

/// Enters the lobby a minute before midnight.
void EnterTheDayBefore(Tour& tour) {
    tour.SignIn();
    const DateTime midnight = Clock::UtcNow().Date() + TimeSpan::FromDays(1);
    // At 10:00 this skips 13 hours and 59 minutes, to 23:59; the two minutes skipped later lead to
    // about 00:01.
    tour.SkipTime(midnight - TimeSpan::FromMinutes(1) - Clock::UtcNow());
    tour.EnterLobby();
}

}  // namespace

WW_TOUR(NewDayShop) {
    EnterTheDayBefore(tour);
    tour.Tap("TabStrip/Store");
    tour.SkipTime(TimeSpan::FromMinutes(2));
    tour.Tap("DailyShop/Offer[0]");
    tour.Shot("store_new_day");
}

WW_TOUR(NewDayQuests) {
    EnterTheDayBefore(tour);
    tour.Tap("BattleTab/Quests");
    tour.WaitForPopup("QuestPopup");
    tour.SkipTime(TimeSpan::FromMinutes(2));
    tour.Tap("QuestPopup/ReceiveAll");
    tour.Shot("quests_new_day");
}

}  // namespace ww::sim
