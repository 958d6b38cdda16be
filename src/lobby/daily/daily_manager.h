#pragma once

#include "engine/async/container.h"

namespace ww {

class BackEndTableManager;
class BackEndUtilManager;
class DailyModel;
class PlayerModel;
class PurchaseModel;
class QuestManager;
class SignalBus;
struct StoreSetting;

/// The rules of the game's day, which is the server's day in UTC.
class DailyManager final : public Service {
public:
    /// Turns the day, if that has not been done today. True while today's attendance is unclaimed.
    bool CheckCanReceive();
    /// Draws a new daily shop, without writing it.
    void RefillDailyShop();

private:
    /// The counters, the shop, the buy limits and the quests, in one transaction.
    void DailyReset();

    Inject<DailyModel> _daily;
    Inject<PlayerModel> _player;
    Inject<PurchaseModel> _purchase;
    Inject<StoreSetting> _storeSetting;
    Inject<BackEndTableManager> _tables;
    Inject<BackEndUtilManager> _clock;
    Inject<QuestManager> _quests;
    Inject<SignalBus> _signals;
};

}  // namespace ww
