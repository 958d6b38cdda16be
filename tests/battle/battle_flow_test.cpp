#include "backend/models/consumable_model.h"
#include "backend/models/player_model.h"
#include "backend/models/ranking_model.h"
#include "battle/hud/in_game_ui_manager.h"
#include "battle/wave/wave_manager.h"
#include "data/config/remote_config.h"
#include "driver/battle_plan.h"
#include "driver/pilot.h"
#include "foundation/bignum/big_double_extensions.h"
#include "support/battle_test.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct BattleFlowTest : BattleTest {
    /// Ends a battle at once, with this much on its clock, and loads the account anew.
    void Finish(StageType type, int stage, bool won, float seconds) {
        StartBattle(stage, type);
        Battle().UpdateTimeUIInfo(seconds);
        Battle().SetGameEnd(won);
        Reload();
    }

    void Reload() {
        Settle();
        Restart();
        SignIn();
    }

    /// Puts the operators' version of a shipped chart on the service, which the next program reads at its start.
    void PublishChanged(const std::string& chart, const std::function<void(Json::array_t&)>& change) {
        SignIn();
        Json rows = Json::parse(Assets::Read("charts/" + chart + ".json"));
        change(rows.get_ref<Json::array_t&>());
        Operator().PublishChart(chart, rows);
        Restart();
    }
};

TEST_F(BattleFlowTest, ThePilotWinsTheFirstStageAndItsRewardsOutlastARestart) {
    BattlePlan().Enter(*this);
    const int goldBefore = Get<ConsumableModel>().gold.Value();
    const BattleReport report = Pilot(*this).PlayToEnd();
    const int collected = Hero().Gold;
    ASSERT_TRUE(report.won);
    EXPECT_LE(report.firstLevelUp, 20);

    Reload();
    const StageRewardInfo& pay = RemoteConfig::Get().StageRewardInfo;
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
    ASSERT_GE(cells.size(), 2u);
    EXPECT_THAT(std::vector(cells.end() - 2, cells.end()),
                ElementsAre("x2.4K", "x" + BigDoubleExtensions::IntToShortString(collected + 1100)));
    LeaveTheResult();
    WaitForArrival("MainScene");

    Reload();
    EXPECT_EQ(Get<ConsumableModel>().gold.Value(), goldBefore + collected + 1100);
    EXPECT_EQ(Get<PlayerModel>().exp.Value(), 2400);
    EXPECT_EQ(Get<PlayerModel>().maxStage, 1);
    EXPECT_EQ(Get<PlayerModel>().stageDataList.at(0).totalSecond, 300);
}

TEST_F(BattleFlowTest, WhatFailsWhileTheEndIsRecordedIsToldAndTheResultCanStillBeLeft) {
    // An operator's first gold floor whose reward cannot be granted, and one whose reward has no amount.
    const std::pair<std::string, std::string> floors[] = {{"item_gold/8000 item_missionPoint/3", "battle rewards"},
                                                          {"item_gold", "battle records"}};
    for (const auto& [reward, failure] : floors) {
        SCOPED_TRACE(reward);
        PublishChanged("GoldDungeonChart", [&](Json::array_t& rows) { rows.at(0)["rewardInfo"] = reward; });
        StartBattle(0, StageType::Gold);
        Battle().SetGameEnd(true);
        LeaveTheResult();
        WaitForArrival("MainScene");
        WaitForPopup("NetworkErrorPopup");
        EXPECT_THAT(Errors::Take(), ElementsAre(HasSubstr(failure)));

        Tap("NetworkErrorPopup/Retry");
        WaitForScene("Splash");
        WaitForArrival("MainScene");
    }
}

TEST_F(BattleFlowTest, AHeroWhoStandsStillLosesAndUnlocksNothing) {
    BattlePlan().Enter(*this);
    const BattleReport report = Pilot(*this, PilotMode::Still).PlayToEnd();
    EXPECT_FALSE(report.won);
    Reload();
    EXPECT_EQ(Get<PlayerModel>().maxStage, 0);
    EXPECT_EQ(Get<PlayerModel>().stageDataList.at(0).totalSecond, ToInt(report.seconds));
}

TEST_F(ErrorFreeTest, TheSeedDecidesTheBattle) {
    const auto play = [](uint64_t seed) {
        GameDriver driver({.seed = seed});
        BattlePlan().Enter(driver);
        const auto endEarly = [] {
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
    Hero().OnExpConsume.Subscribe(&Hero(), [](float) { return 0.f; });
    Wait(2);
    WaveManager& waves = *Battle().waveManager;
    const int rows = waves.RemainBossCount();
    waves.AddTestData(EnemyTable::Of(StageType::Default).Get(1011));
    WaitUntil([&] { return waves.BossPhase(); }, "the boss");
    ASSERT_EQ(Battle().TargetEntity().size(), 1u);
    const Ref<Enemy> boss = Battle().TargetEntity().front();

    const float clock = Battle().PlayTime();
    HoldKey(Key::Right, true);
    Wait(3);
    EXPECT_EQ(Battle().PlayTime(), clock);
    EXPECT_NEAR(Hero().Position().x, Battle().clampRect.max.x, 0.2f);
    EXPECT_GE(Battle().fenceObjectPool->PooledObjectCount(), 8 * Battle().camera->size);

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
    EXPECT_GT(pool.PooledObjectCount(), 40);
}

TEST_F(BattleFlowTest, ADeathDuringTheWinPaysNothingMore) {
    StartBattle();
    Hero().Damaged({.damage = 1e6f});
    Battle().SetGameEnd(true);
    const int gold = Get<ConsumableModel>().gold.Value();
    Wait(15);
    Hero().Destroy(false);
    EXPECT_EQ(Battle().inGameUI->State(), UIState::GameOver);
    EXPECT_EQ(Get<ConsumableModel>().gold.Value(), gold);
}

TEST_F(BattleFlowTest, ARevivalBySkillSetsTimeGoingAgain) {
    StartBattle();
    Hero().OnEntityDead.Subscribe(&Hero(), [](EntityBase& hero) {
        hero.PlaySpecial(1);
        return false;
    });
    Hero().OnRevival.Subscribe(&Hero(), [](Player& hero, int) { hero.Health = 50; });
    Hero().Damaged({.damage = 1e6f});
    WaitUntil([] { return Hero().revivng; }, "the revival");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Hero().UseCollision());
    Wait(2.2f);
    EXPECT_TRUE(Hero().isEnable && Hero().UseCollision());
}

TEST_F(BattleFlowTest, AWorseRankingRunKeepsTheRecordAndAWonFloorPaysDiamonds) {
    Finish(StageType::Ranking, 0, false, 200);
    Finish(StageType::Ranking, 0, false, 50);
    EXPECT_EQ(Get<RankingModel>().rankingValue, 10200);

    const int diamonds = Get<ConsumableModel>().dia.Value();
    Finish(StageType::Ranking, 0, true, 210);
    EXPECT_EQ(Get<RankingModel>().rankingValue, 10210);
    EXPECT_EQ(Get<ConsumableModel>().dia.Value(), diamonds + 50);
    EXPECT_EQ(Get<PlayerModel>().contentMaxStageDic.At(ContentType::Ranking), 1);
}

TEST_F(BattleFlowTest, WinningALowerGoldFloorKeepsTheHigherOne) {
    Finish(StageType::Gold, 2, true, 60);
    const int gold = Get<ConsumableModel>().gold.Value();
    Finish(StageType::Gold, 0, true, 60);
    EXPECT_EQ(Get<PlayerModel>().contentMaxStageDic.At(ContentType::Gold), 3);
    EXPECT_GT(Get<ConsumableModel>().gold.Value(), gold);
}

}  // namespace
}  // namespace ww
