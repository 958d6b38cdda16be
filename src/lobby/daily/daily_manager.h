#pragma once

#include "engine/async/container.h"

namespace ww {

class BackEndLogManager;
class BackEndTableManager;
class BackEndUtilManager;
class DailyModel;
class ItemDataManager;
class PlayerModel;
class PopupManager2;
class PurchaseModel;
class QuestManager;
class SignalBus;
struct StoreSetting;

/// The rules of the game's day, which is the server's day in UTC, and of the daily attendance.
class DailyManager final : public Service {
public:
    /// Turns the day, if that has not been done today. True while today's attendance is unclaimed.
    bool CheckCanReceive();
    /// Turns the day, if that has not been done today. Whatever takes a daily count, limit or entry calls it first, so
    /// that each counts for the day on which it is taken, also in a lobby opened the day before. After a failed write
    /// the day waits for the reload, since the models may hold what the service does not. True when it turned now.
    bool TurnDay();
    /// Draws a new daily shop, without writing it.
    void RefillDailyShop();

    /// Opens the attendance popup while today's claim is open.
    void CheckTimeAndShowPopup();
    /// Or says that the service's attendance rewards cannot be read.
    void ShowAttendancePopup(bool canAttend);
    /// Claims today, with the reward of the day cell `index`.
    void AddAttendance(int index);

    // The boxes that the claims add up to, counted from the first of the present page.

    /// The number of claims at which the box opens; -1 gives that of the page before.
    int AccRewardDay(int index) const;
    const std::string& AccRewardText(int index) const;
    /// Trusts its caller that the box is due and not taken. Shows the reward once it is saved.
    void ClaimAccReward(int index);

private:
    int AccRewardNumber(int index) const;
    int AccRewardIndex(int index) const;
    /// True when every box of the page had been taken, and the next page has begun.
    bool TurnFullPage();
    /// The counters, the shop, the buy limits and the quests, in one transaction.
    void DailyReset();

    Inject<DailyModel> _daily;
    Inject<PlayerModel> _player;
    Inject<PurchaseModel> _purchase;
    Inject<StoreSetting> _storeSetting;
    Inject<BackEndTableManager> _tables;
    Inject<BackEndUtilManager> _clock;
    Inject<BackEndLogManager> _log;
    Inject<ItemDataManager> _items;
    Inject<PopupManager2> _popups;
    Inject<QuestManager> _quests;
    Inject<SignalBus> _signals;
};

}  // namespace ww
