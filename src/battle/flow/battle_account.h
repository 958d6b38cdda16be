#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "battle/result/result_manager.h"
#include "data/skill/equipment_skill_data.h"
#include "engine/async/container.h"
#include "engine/async/promise.h"
#include "engine/text/text_key.h"

namespace ww {

class BackEndRankingManager;
class BackEndTableManager;
class ConsumableModel;
class EquipmentManager;
class EquipmentModel;
class ItemDataManager;
class Player;
class PlayerModel;
class QuestManager;
class RankingModel;
class UpgradeModel;
struct ContentSetting;

/// What winning a new floor of the ranking stage pays.
inline constexpr int kRankingFloorDiamonds = 50;

/// Everything that a battle reads from the player's account, and writes to it. It has no state of its own; which run it
/// speaks of is in `GlobalValue`.
class BattleAccount {
public:
    struct Outcome {
        bool won = false;
        float seconds = 0;
        int gold = 0;
        int kills = 0;
        int bossKills = 0;
    };
    using Rewards = std::vector<ResultItemData>;

    /// Drops the lobby's hold on the video service.
    void PrepareAds() const;
    /// Makes room for the records. The daily quests of a battle were counted by the button that paid for it.
    void Begin() const;

    /// The highest main stage that may be played, from 0.
    int HighestStage() const;
    /// The time to beat; -1 where there is none to show.
    float BestTime() const;
    const UpgradeModel& Upgrades() const { return *_upgradeModel; }
    /// The levels that the hero is given at the start.
    int FreeLevels() const;
    /// Adds the attack and health of what he wears, and gives the effect lines that its ranks have opened.
    std::vector<EquipmentSkillData> AddEquipment(Player& hero) const;

    int Diamonds() const;
    /// Spends them in a write of the diamonds alone. A refusal gives them back; only one that needs a new sign-in is
    /// told as a failed write is.
    Promise<> SpendDiamonds(int amount) const;
    /// For a battle left before its end, whose bosses count with the next transaction.
    void CountBossKills(int bossKills) const;
    /// Why a write of the battle's was refused, in a sentence for the player.
    static TextKey WhyNotSaved(const std::exception& error);

    // The two below never throw, so that the result can always be left. What fails in them is told as a failed write
    // is, and the start-up screen then reloads what the service holds.

    /// Records the outcome, adds what it pays to `rewards`, grants that, and sends it all with the quest and
    /// achievement counts as one transaction, which the service keeps whole or not at all. A new ranking record goes to
    /// the board only once it is saved, so that the board holds no score that the player's rows do not. When the game
    /// fails to record or grant, nothing is sent and the promise rejects at once. A result that is not saved leaves
    /// nothing behind: the models go back to what the service holds, and nothing more is sent before the reload.
    Promise<> Save(const Outcome& outcome, Rewards& rewards) const;
    void SendPendingWrites() const;
    void ForgetFailedWrites() const;

private:
    bool Account(std::string_view what, const std::function<void()>& step) const;
    void RecordMainStage(const Outcome& outcome) const;
    void RecordGoldFloor(Rewards& rewards) const;
    /// Whether the run is a new record for the board.
    bool RecordRanking(const Outcome& outcome, Rewards& rewards) const;
    void QueuePlayerColumn(const char* column) const;

    Inject<PlayerModel> _playerModel;
    Inject<ConsumableModel> _consumableModel;
    Inject<EquipmentModel> _equipmentModel;
    Inject<UpgradeModel> _upgradeModel;
    Inject<RankingModel> _rankingModel;
    Inject<ContentSetting> _contentSetting;
    Inject<QuestManager> _questManager;
    Inject<EquipmentManager> _equipmentManager;
    Inject<ItemDataManager> _itemDataManager;
    Inject<BackEndTableManager> _backEndTableManager;
    Inject<BackEndRankingManager> _backEndRankingManager;
};

}  // namespace ww
