/*
 * Plays battles through the real scenes and checks what their end pays, shows and stores. Some are
 * played out by a pilot. Others are started, given a clock and kills by hand and ended at once, so
 * that the pay can be worked out. Most tests then restart the program and sign in again, which
 * makes the assertions read the saved account. EndSaveTest makes the service fail around the end
 * of a battle and compares the stored rows before and after.
 */
#include "backend/models/consumable_model.h"
#include "backend/models/player_model.h"
#include "backend/models/quest_model.h"
#include "backend/models/ranking_model.h"
#include "backend/online/back_end_ranking_manager.h"
#include "battle/entity/player.h"
#include "battle/hud/in_game_ui_manager.h"
#include "battle/wave/wave_manager.h"
#include "data/config/names.h"
#include "data/config/remote_config.h"
#include "driver/battle_plan.h"
#include "driver/pilot.h"
#include "foundation/bignum/big_double_extensions.h"
#include "services/embedded/service_operator.h"
#include "support/battle_test.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct BattleFlowTest : BattleTest {
    /// Ends a battle at once, with this much on its clock, and loads the account anew.
    void Finish(StageType type, int stage, bool won, float seconds) {
        // The clock is set after the start and before the end, because the end records the time it
        // finds there.
        StartBattle(stage, type);
        Battle().UpdateTimeUIInfo(seconds);
        Battle().SetGameEnd(won);
        Reload();
    }

    void Reload() {
        // Settling first lets the pending answers arrive. Otherwise the restart could come before
        // the save was done.
        Settle();
        Restart();
        SignIn();
    }

    /// Puts the operators' version of a shipped chart on the service, which the next program reads at its start.
    void PublishChanged(const std::string& chart, const std::function<void(Json::array_t&)>& change) {
        SignIn();
        Json rows = Json::parse(Assets::Read("charts/" + chart + ".json"));
        // The reference reaches into rows itself, so the change is made in the document that is
        // published next.
        change(rows.get_ref<Json::array_t&>());
        Operator().PublishChart(chart, rows);
        Restart();
    }
};

TEST_F(BattleFlowTest, ThePilotWinsTheFirstStageAndItsRewardsOutlastARestart) {
    BattlePlan().Enter(*this);
    const int goldBefore = Get<ConsumableModel>().gold.Value();
    const BattleReport report = Pilot(*this).PlayToEnd();
    // The gold picked up has to be read now, as the hero does not outlast the reload.
    const int collected = Hero().Gold;
    ASSERT_TRUE(report.won);
    EXPECT_LE(report.firstLevelUp, 20);

    Reload();
    const StageRewardInfo& pay = RemoteConfig::Get().StageRewardInfo;
    // The stage has index 0 in the battle but number 1 in the reward table and in maxStage.
    EXPECT_EQ(Get<ConsumableModel>().gold.Value(), goldBefore + collected + pay.GetRewardGold(1, true));
    EXPECT_EQ(Get<PlayerModel>().exp.Value(), pay.GetRewardExp(1, true));
    EXPECT_EQ(Get<PlayerModel>().maxStage, 1);
    EXPECT_EQ(Get<PlayerModel>().stageDataList.at(0).totalSecond, 300);
}

TEST_F(BattleFlowTest, WithoutStageRewardsInTheChartTheFirstStagePaysItsDefaultsAndIsSaved) {
    PublishChanged("RemoteConfigChart2", [](Json::array_t& rows) {
        std::erase_if(rows, [](const Json& row) { return row["configType"] == "StageRewardInfo"; });
    });
    BattlePlan().Enter(*this);
    const int goldBefore = Get<ConsumableModel>().gold.Value();
    ASSERT_TRUE(Pilot(*this).PlayToEnd().won);
    const int collected = Hero().Gold;

    // A cleared first stage: (1000 + 200) x 2 experience, and 500 + 100 + 500 gold besides what was collected. The
    // scrolls that fell come before them.
    Tap("Result/Skip");
    const std::vector<std::string> cells = ReadAll("Result/Rewards");
    // Guards the step back by two from the end, which a shorter list would not allow.
    ASSERT_GE(cells.size(), 2u);
    EXPECT_THAT(std::vector(cells.end() - 2, cells.end()),
                ElementsAre("x2.4K", "x" + BigDoubleExtensions::IntToShortString(collected + 1100)));
    LeaveTheResult();
    WaitForArrival("MainScene");

    Reload();
    // The sums shown on the result screen must also be the ones stored.
    EXPECT_EQ(Get<ConsumableModel>().gold.Value(), goldBefore + collected + 1100);
    EXPECT_EQ(Get<PlayerModel>().exp.Value(), 2400);
    EXPECT_EQ(Get<PlayerModel>().maxStage, 1);
    EXPECT_EQ(Get<PlayerModel>().stageDataList.at(0).totalSecond, 300);
}

TEST_F(BattleFlowTest, WhatFailsWhileTheEndIsRecordedIsToldAndTheResultCanStillBeLeft) {
    // An operator's first gold floor whose reward cannot be granted. One whose reward has no amount is refused
    // before any battle, where the charts are read.
    const std::pair<std::string, std::string> floors[] = {{"item_gold/8000 item_missionPoint/3", "battle rewards"}};
    for (const auto& [reward, failure] : floors) {
        SCOPED_TRACE(reward);
        PublishChanged("GoldDungeonChart", [&](Json::array_t& rows) { rows.at(0)["rewardInfo"] = reward; });
        StartBattle(0, StageType::Gold);
        Battle().SetGameEnd(true);
        EXPECT_EQ(
            ReadIfShown("Result/Notice"),
            "This battle's result could not be saved, so none of it is kept. An error in the game stopped the save.");
        LeaveTheResult();
        WaitForArrival("MainScene");
        WaitForPopup("NetworkErrorPopup");
        // Exactly one error was recorded, and it names the battle rewards.
        EXPECT_THAT(Errors::Take(), ElementsAre(HasSubstr(failure)));

        // Retry goes through the start-up scene, so the model checked below has been loaded anew.
        Tap("NetworkErrorPopup/Retry");
        WaitForScene("Splash");
        WaitForArrival("MainScene");
        // The new day's reset in the main scene carried nothing of the floor.
        EXPECT_EQ(Get<PlayerModel>().contentMaxStageDic.At(ContentType::Gold), 0);
    }
}

/// Ends won battles while the service fails in each way that it can at the end. The result is then saved whole or not
/// at all, and the result screen tells of a save that failed.
struct EndSaveTest : BattleFlowTest {
    static constexpr float kSeconds = 200;

    static constexpr int kKills = 7;

    // Plays the same battle once for each failure. Where a reason is given the save must fail and
    // leave the account as it was, so the next round starts from the same state. The entry without
    // a reason is saved, which changes the account. It therefore comes last, and expectSaved still
    // sees a first clear.
    void EndThroughEachFailure(StageType type, int stage, const std::function<void(int board)>& expectSaved) {
        const struct {
            const char* name;
            std::function<void(ServiceOperator&)> fail;
            const char* reason;
        } failures[] = {
            {"refused transaction",
             [](ServiceOperator& service) { service.FailCall(BackEndOperation::Transaction, 500); },
             "The server refused the request."},
            {"offline", [](ServiceOperator& service) { service.SetOffline(true); }, "The server cannot be reached."},
            {"maintenance", [](ServiceOperator& service) { service.SetMaintenance(true); },
             "The server is closed for maintenance."},
            // Last, as nothing of the battle's end uses it up.
            {"refused update", [](ServiceOperator& service) { service.FailCall(BackEndOperation::UpdateRow, 500); },
             nullptr},
        };
        for (const auto& [name, fail, reason] : failures) {
            SCOPED_TRACE(name);
            StartBattle(stage, type);
            // Taken after the start, so what entering the battle stores counts as the state
            // before.
            const Json before = StoredRows();
            const int boardBefore = BoardScore();
            const int killsBefore = Killed();
            Battle().UpdateTimeUIInfo(kSeconds);
            // The clock and the kills give the end something to save. Without them, a save that
            // was lost could pass unnoticed.
            for (int kill = 0; kill < kKills; ++kill) Battle().AddKillCount();
            // The failure is set up just before the end, so it cannot hit a call made while the
            // battle starts.
            fail(Operator());
            Battle().SetGameEnd(true);
            Settle();
            EXPECT_EQ(
                ReadIfShown("Result/Notice"),
                reason ? std::string("This battle's result could not be saved, so none of it is kept. ") + reason : "");

            // The service has to answer again before the board is asked and the account loaded. A
            // refused call needs no such undoing.
            Operator().SetOffline(false);
            Operator().SetMaintenance(false);
            const int board = BoardScore();
            Reload();
            if (reason) {
                EXPECT_EQ(StoredRows(), before);
                EXPECT_EQ(board, boardBefore);
            } else {
                EXPECT_EQ(Killed(), killsBefore + kKills);
                expectSaved(board);
            }
        }
    }

    // Collects the account's eight tables in one document, so a single comparison shows a change
    // in whichever of them it happened.
    Json StoredRows() {
        Json rows;
        for (const char* table :
             {TableNames::player, TableNames::upgrade, TableNames::equipment, TableNames::consumable, TableNames::quest,
              TableNames::daily, TableNames::ranking, TableNames::purchase})
            rows[table] = StoredRow(table);
        return rows;
    }
    // Signs in first, so a test can ask for the gold before its first battle.
    int Gold() {
        SignIn();
        return Get<ConsumableModel>().gold.Value();
    }
    int Killed() { return Get<QuestModel>().achievementDic.At(AchievementType::NormalMonster).value; }
    /// The player's score on the ranking's board, 0 for none.
    int BoardScore() {
        Get<BackEndRankingManager>().GetMyRanking(UserRankingType::Ranking, true);
        // The answer has to be in before the setting is read below, where the player's own entry
        // must have a value.
        Settle();
        return Get<RankingSetting>().rankingDataDic.At(UserRankingType::Ranking).myRankingData.value().score;
    }
};

TEST_F(EndSaveTest, AFirstClearOfAStage) {
    const int gold = Gold();
    EndThroughEachFailure(StageType::Default, 0, [&](int) {
        const StageRewardInfo& pay = RemoteConfig::Get().StageRewardInfo;
        EXPECT_EQ(Get<PlayerModel>().exp.Value(), pay.GetRewardExp(1, true));
        // The hero picks up nothing in a battle that ends at once, so the stage's own pay is the
        // whole difference.
        EXPECT_EQ(Gold(), gold + pay.GetRewardGold(1, true));
        EXPECT_EQ(Get<PlayerModel>().maxStage, 1);
        EXPECT_EQ(Get<PlayerModel>().stageDataList.at(0).totalSecond, kSeconds);
    });
}

TEST_F(EndSaveTest, AGoldFloor) {
    const int gold = Gold();
    EndThroughEachFailure(StageType::Gold, 0, [&](int) {
        // Winning floor 0 is recorded as 1, the count of floors cleared.
        EXPECT_EQ(Get<PlayerModel>().contentMaxStageDic.At(ContentType::Gold), 1);
        EXPECT_GT(Gold(), gold);
    });
}

TEST_F(EndSaveTest, ARankingFloor) {
    SignIn();
    const int diamonds = Get<ConsumableModel>().dia.Value();
    EndThroughEachFailure(StageType::Ranking, 0, [&](int board) {
        EXPECT_EQ(Get<ConsumableModel>().dia.Value(), diamonds + 50);
        EXPECT_EQ(Get<PlayerModel>().contentMaxStageDic.At(ContentType::Ranking), 1);
        // 200 seconds on floor 0 score 10200, and the account and the board must agree on it.
        EXPECT_EQ(Get<RankingModel>().rankingValue, 10200);
        EXPECT_EQ(board, 10200);
    });
}

TEST_F(EndSaveTest, AnExitPressedWhileTheResultIsSavedWaitsForTheAnswer) {
    // The refused round comes first. It leaves no record, so the second round is again a first
    // time on the stage and expects the same best time of 00:00.
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "saved");
        StartBattle();
        // The delay is set once the battle is running, so it holds back the save and not the
        // loading.
        Operator().SetLatency(std::chrono::seconds(5));
        if (refused) Operator().FailCall(BackEndOperation::Transaction, 500);
        Battle().UpdateTimeUIInfo(kSeconds);
        Battle().SetGameEnd(true);
        Tap("Result/Skip");
        LeaveTheResult();
        EXPECT_EQ(ReadIfShown("Result/Notice"), "Saving the result...");
        // The first time on the stage is a record only once it is kept.
        EXPECT_FALSE(TryFind("NewBest"));
        EXPECT_EQ(Read("Result/Best"), "Best time 00:00");
        // Three seconds are less than the delay of five, so the save is still open and the pressed
        // exit must not have left the scene.
        Wait(3);
        EXPECT_EQ(World::Current().SceneName(), "V2");
        // The answer on its way keeps its delay.
        Operator().SetLatency({});

        if (refused) {
            WaitUntil([this] { return ReadIfShown("Result/Notice") != "Saving the result..."; }, "the answer");
            EXPECT_THAT(ReadIfShown("Result/Notice"), HasSubstr("The server refused the request."));
            // After a refusal the earlier press no longer counts. The notice stays up until the
            // player leaves once more.
            Wait(1);
            EXPECT_EQ(World::Current().SceneName(), "V2");
            LeaveTheResult();
        }
        // When the save succeeds no second press is made: the exit that was waiting is carried out
        // by itself.
        WaitForArrival("MainScene");
        if (refused) {
            WaitForPopup("NetworkErrorPopup");
            Tap("NetworkErrorPopup/Retry");
            WaitForScene("Splash");
            WaitForArrival("MainScene");
        }
        // This follows the save: 0 after the refusal, 1 after the round that was kept.
        EXPECT_EQ(Get<PlayerModel>().maxStage, refused ? 0 : 1);
    }
}

// Goes through five failures on three kinds of day, 15 battles in all. Each time the stored rows
// must equal those taken at the start of the battle, except for the diamonds paid for the revival.
TEST_F(EndSaveTest, AResultThatIsNotSavedLeavesNothingButARevivalsDiamondsOnAnyDay) {
    constexpr int kPrice = 100;
    const struct {
        const char* name;
        std::function<void(bool on)> fail;
        const char* reason;
    } failures[] = {
        {"a refusal",
         [&](bool on) {
             // A single refusal is used up by the save at the end, so there is nothing to switch
             // off afterwards.
             if (on) Operator().FailCall(BackEndOperation::Transaction, 500);
         },
         "The server refused the request."},
        {"an ended sign-in",
         [&](bool on) {
             if (on) Operator().ExpireTokens();
         },
         "The server refused the request."},
        {"a block", [&](bool on) { on ? Operator().Block(kNickname, "cheating") : Operator().Unblock(kNickname); },
         "The server refused the request."},
        {"maintenance", [&](bool on) { Operator().SetMaintenance(on); }, "The server is closed for maintenance."},
        {"no answer", [&](bool on) { Operator().SetOffline(on); }, "The server cannot be reached."},
    };
    // The trace shows these as 0, 1 and 2.
    enum class Day { Same, AcrossMidnight, EnteredJustAfterMidnight };
    for (const Day day : {Day::Same, Day::AcrossMidnight, Day::EnteredJustAfterMidnight}) {
        for (const auto& [name, fail, reason] : failures) {
            SCOPED_TRACE(fmt::format("{} on day {}", name, static_cast<int>(day)));
            // Each round starts from the stored account, so nothing held in memory by the round
            // before can take part.
            Restart();
            SignIn();
            const DateTime midnight = Clock::UtcNow().Date() + TimeSpan::FromDays(1);
            // Covers one revival at 100 and leaves 30.
            Get<ConsumableModel>().dia = 130;
            Get<ConsumableModel>().energy = 30;
            if (day == Day::Same) {
                StartBattle();
            } else if (day == Day::AcrossMidnight) {
                // Starts the battle three minutes before midnight. The five minutes skipped after
                // the revival then carry it into the next day.
                SkipTime(midnight - TimeSpan::FromMinutes(3) - Clock::UtcNow());
                StartBattle();
            } else {
                // The lobby is opened the day before.
                SkipTime(midnight - TimeSpan::FromMinutes(1) - Clock::UtcNow());
                EnterLobby();
                // From one minute before midnight to one minute after, so the battle is entered on
                // the new day from a lobby opened on the old one.
                SkipTime(TimeSpan::FromMinutes(2));
                Tap("BattleButton");
                WaitForArrival("V2");
                WaitUntil([] { return Battle().CanPlay; }, "the opening");
            }
            // Entering has been stored by now, including a new day's reset where there was one.
            // What differs later comes from the battle.
            const Json before = StoredRows();

            // A boss falls, and the revival is paid, before the end.
            Battle().AddBossKillCount();
            // More damage than the hero has health, which brings up the offer of a revival.
            Hero().Damaged({.damage = 1e9f});
            WaitUntil([] { return Battle().inGameUI->State() == UIState::LastChance; }, "the last chance");
            Wait(0.5f);
            Tap("LastChance/Revive");
            WaitUntil([] { return Battle().inGameUI->State() == UIState::Normal; }, "the revival");
            if (day == Day::AcrossMidnight) SkipTime(TimeSpan::FromMinutes(5));

            Battle().UpdateTimeUIInfo(kSeconds);
            for (int kill = 0; kill < kKills; ++kill) Battle().AddKillCount();
            // Not switched on earlier, because the revival has to be paid while the service still
            // works.
            fail(true);
            Battle().SetGameEnd(true);
            Settle();
            Tap("Result/Skip");
            EXPECT_EQ(ReadIfShown("Result/Notice"),
                      std::string("This battle's result could not be saved, so none of it is kept. ") + reason);
            // A record that was not kept is not shown either.
            EXPECT_FALSE(TryFind("NewBest"));
            EXPECT_EQ(Read("Result/Best"), "Best time 00:00");

            // Whatever the next main scene does before the reload sends nothing of the battle's.
            fail(false);
            LeaveTheResult();
            // The way back may have reached the start-up scene already or may stop at the popup
            // before it. Either will do.
            WaitUntil(
                [this] {
                    return World::Current().SceneName() == "Splash" ||
                           std::ranges::count(OpenPopups(), "NetworkErrorPopup") > 0;
                },
                "the way to the reload");
            // The start-up screen would sign in again, and turn a new day on what it loads.
            if (World::Current().SceneName() != "Splash") Settle();
            Restart();
            SignIn();
            Json expected = before;
            // The row holds the number as text, so the expected value is "30".
            expected[TableNames::consumable]["dia"] = std::to_string(130 - kPrice);
            EXPECT_EQ(StoredRows(), expected);
            if (day == Day::EnteredJustAfterMidnight) {
                EXPECT_EQ(Get<QuestModel>().lastQuestResetTime.Date().ToIso(), midnight.ToIso());
                // The one play was counted when the battle was entered, before its end failed to
                // save, so it remains.
                EXPECT_EQ(Get<QuestModel>().dailyQuestDic.At(DailyQuestType::MainStagePlay), 1);
            }
        }
    }
}

TEST_F(BattleFlowTest, AHeroWhoStandsStillLosesAndUnlocksNothing) {
    BattlePlan().Enter(*this);
    const BattleReport report = Pilot(*this, PilotMode::Still).PlayToEnd();
    EXPECT_FALSE(report.won);
    Reload();
    EXPECT_EQ(Get<PlayerModel>().maxStage, 0);
    // A lost battle still records how long the hero held out, even though it opens no stage.
    EXPECT_EQ(Get<PlayerModel>().stageDataList.at(0).totalSecond, ToInt(report.seconds));
}

TEST_F(ErrorFreeTest, TheSeedDecidesTheBattle) {
    // Each run has a driver of its own, so the seed is all that differs between runs. The hash of
    // the final state stands for the whole battle.
    const auto play = [](uint64_t seed) {
        GameDriver driver({.seed = seed});
        BattlePlan().Enter(driver);
        const auto endEarly = [] {
            // Ends the battle as lost once its clock has passed 40 seconds.
            if (Battle().PlayTime() > 40) Battle().SetGameEnd(false);
        };
        return Pilot(driver).PlayToEnd(endEarly).stateHash;
    };
    const uint64_t first = play(5);
    EXPECT_EQ(play(5), first);
    EXPECT_NE(play(6), first);
}

TEST_F(BattleFlowTest, ABossClearsTheFieldStopsTheClockAndFencesTheHeroInUntilItFalls) {
    StartBattle();
    Hero().ToggleGodMode();
    // Lets no experience through, so no level-up breaks into the waits below.
    Hero().OnExpConsume.Subscribe(&Hero(), [](float) { return 0.f; });
    Wait(2);
    WaveManager& waves = *Battle().waveManager;
    // Counted before the test's own boss is added. Once that boss has fallen the number must be
    // the same again.
    const int rows = waves.RemainBossCount();
    waves.AddTestData(EnemyTable::Of(StageType::Default).Get(1011));
    WaitUntil([&] { return waves.BossPhase(); }, "the boss");
    // The boss is the one target left, so the enemies that came before it are gone.
    ASSERT_EQ(Battle().TargetEntity().size(), 1u);
    const Ref<Enemy> boss = Battle().TargetEntity().front();

    const float clock = Battle().PlayTime();
    // Running right for three seconds takes the hero up to the fence, while the battle's clock
    // must not move.
    HoldKey(Key::Right, true);
    Wait(3);
    EXPECT_EQ(Battle().PlayTime(), clock);
    EXPECT_NEAR(Hero().Position().x, Battle().clampRect.max.x, 0.2f);
    EXPECT_GE(Battle().fenceObjectPool->PooledObjectCount(), 8 * Battle().camera->size);

    // Twice the boss's full health, so one blow is enough.
    boss->Damaged({.damage = boss->MaxHealth * 2});
    Wait(3);
    EXPECT_EQ(waves.RemainBossCount(), rows);
    EXPECT_EQ(Battle().fenceObjectPool->PooledObjectCount(), 0);
    EXPECT_FALSE(Battle().isClamp());
    EXPECT_GT(Battle().PlayTime(), clock);
}

TEST_F(BattleFlowTest, ARowWithoutADelaySpawnsEveryFrameFromAPoolOfItsLength) {
    EnterBattle();
    // An empty cell of the sheet gives no delay.
    Battle().stageData.enemyInfos = {{.summonStartTime = 0,
                                      .summonEndTime = 2,
                                      .summonPerSecond = 1,
                                      .summonDelay = 0,
                                      .enemyData = &EnemyTable::Of(StageType::Default).Get(3006),
                                      .healthMultiply = 1e6f}};
    WaveManager& waves = *Battle().waveManager;
    WaitUntil([&] { return !waves.specialEnemyPool.empty(); }, "the row");
    const ObjectPool& pool = *waves.specialEnemyPool.front();
    EXPECT_EQ(pool.Self().Children().size(), 2u) << "two seconds at one a second";

    Hero().ToggleGodMode();
    WaitUntil([] { return Battle().PlayTime() >= 1; }, "a second of the clock");
    // One second with a spawn in every frame needs far more than the two objects made at first, so
    // the pool has to grow.
    EXPECT_GT(pool.PooledObjectCount(), 40);
}

TEST_F(BattleFlowTest, ADeathDuringTheWinPaysNothingMore) {
    StartBattle();
    // The blow lands just before the win, so the hero's death and the won end meet.
    Hero().Damaged({.damage = 1e6f});
    Battle().SetGameEnd(true);
    // Read after the end, so the pay for the win is already in it and a further rise could come
    // from the death alone.
    const int gold = Get<ConsumableModel>().gold.Value();
    Wait(15);
    Hero().Destroy(false);
    EXPECT_EQ(Battle().inGameUI->State(), UIState::GameOver);
    EXPECT_EQ(Get<ConsumableModel>().gold.Value(), gold);
}

TEST_F(BattleFlowTest, ARevivalBySkillSetsTimeGoingAgain) {
    StartBattle();
    // The dead hero starts the skill here instead of being offered the last chance.
    Hero().OnEntityDead.Subscribe(&Hero(), [](EntityBase& hero) {
        hero.PlaySpecial(1);
        return false;
    });
    Hero().OnRevival.Subscribe(&Hero(), [](Player& hero, int) { hero.Health = 50; });
    Hero().Damaged({.damage = 1e6f});
    WaitUntil([] { return Hero().revivng; }, "the revival");
    EXPECT_EQ(Time::Scale(), 1);
    // During the revival time runs at normal speed, but the hero cannot be hit. Both flags must be
    // back after 2.2 seconds.
    EXPECT_FALSE(Hero().UseCollision());
    Wait(2.2f);
    EXPECT_TRUE(Hero().isEnable && Hero().UseCollision());
}

TEST_F(BattleFlowTest, AWorseRankingRunKeepsTheRecordAndAWonFloorPaysDiamonds) {
    Finish(StageType::Ranking, 0, false, 200);
    // The shorter run of 50 seconds must not replace the 10200 that the 200 seconds scored.
    Finish(StageType::Ranking, 0, false, 50);
    EXPECT_EQ(Get<RankingModel>().rankingValue, 10200);

    // Read after the two lost runs, so the 50 diamonds belong to the win alone.
    const int diamonds = Get<ConsumableModel>().dia.Value();
    Finish(StageType::Ranking, 0, true, 210);
    EXPECT_EQ(Get<RankingModel>().rankingValue, 10210);
    EXPECT_EQ(Get<ConsumableModel>().dia.Value(), diamonds + 50);
    EXPECT_EQ(Get<PlayerModel>().contentMaxStageDic.At(ContentType::Ranking), 1);
}

TEST_F(BattleFlowTest, WinningALowerGoldFloorKeepsTheHigherOne) {
    // Floor index 2 is recorded as 3. Winning floor 0 afterwards pays gold again but must not
    // lower that to 1.
    Finish(StageType::Gold, 2, true, 60);
    const int gold = Get<ConsumableModel>().gold.Value();
    Finish(StageType::Gold, 0, true, 60);
    EXPECT_EQ(Get<PlayerModel>().contentMaxStageDic.At(ContentType::Gold), 3);
    EXPECT_GT(Get<ConsumableModel>().gold.Value(), gold);
}

}  // namespace
}  // namespace ww
