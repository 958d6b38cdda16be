/*
 * Plays through the battle's screens as a player would, by tapping paths, pressing back and
 * reading the texts shown, and compares them with the state of the battle, the model and the
 * stored row. The tests follow a battle's course: counters and pause, level-up cards, the boss
 * bar, the last chance and its payment, statistics, damage numbers, pointers and alerts, and
 * finally the result. Many depend on exact waits, because panels, countdowns and numbers run on
 * timers. For a payment, the diamonds and the service's behaviour are set before the button is
 * pressed.
 */
#include "backend/models/consumable_model.h"
#include "battle/hud/in_game_ui_manager.h"
#include "battle/hud/speed_enemy_alert.h"
#include "battle/item/drops.h"
#include "battle/stats/damage_object.h"
#include "battle/stats/stats_manager.h"
#include "battle/wave/wave_manager.h"
#include "engine/device/device.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "services/embedded/service_operator.h"
#include "support/battle_test.h"

namespace ww {
namespace {

using Texts = std::vector<std::string>;

// Adds shortcuts to the sandbox battle for the HUD, the diamonds and the hero's death.
class HudTest : public SandboxTest {
protected:
    static InGameUIManager& Hud() { return *Battle().inGameUI; }
    bool Shows(std::string_view path) const { return static_cast<bool>(TryFind(path)); }
    int Diamonds() { return Get<ConsumableModel>().dia.Value(); }

    // The diamonds are set before the blow, because the balance decides what follows: 100 opens
    // the last chance, 99 ends the battle. Returns as soon as the HUD has left its normal state.
    void Die(int diamonds) {
        Get<ConsumableModel>().dia.Set(diamonds);
        Hero().Damaged({.damage = Sandbox::kSturdy});
        WaitUntil([] { return Hud().State() != UIState::Normal; }, "the hero's death");
    }
};

TEST_F(HudTest, CountersAndALevelLabelThatRisesByOne) {
    // Fractions of a second are dropped, and minutes run on past 99 instead of turning into hours.
    Hud().SetTimer(61.9f);
    EXPECT_EQ(Read("TopBar/Timer"), "01:01");
    Hud().SetTimer(6000);
    EXPECT_EQ(Read("TopBar/Timer"), "100:00");
    Battle().AddGold(70);
    Battle().AddKillCount();
    EXPECT_EQ(Read("TopBar/Gold"), "70");
    EXPECT_EQ(Read("TopBar/Kills"), "1");

    // The label goes up one step per call, however high the level passed: 4 shows 2, then 3. A
    // lower level does not bring it back down.
    for (const auto& [level, shown] : {std::pair{4, "2"}, {4, "3"}, {1, "3"}}) {
        Hud().SetLevelUp(level);
        EXPECT_EQ(Read("Experience/Level"), shown);
    }
}

TEST_F(HudTest, TheBackKeyWalksThePausePanelAndItsPopups) {
    Back();
    EXPECT_TRUE(Battle().IsPause());
    for (const auto& [opener, popup] : {std::pair{"Pause/Exit", "ExitPopup"}, {"Pause/Stats", "StatPopup"}}) {
        Tap(opener);
        // Gives the popup time to come in, and below to go out.
        Wait(0.3f);
        EXPECT_TRUE(Shows(popup));
        // With a popup open, back closes just that. The pause stays until back is pressed on the
        // panel itself.
        Back();
        Wait(0.3f);
        EXPECT_FALSE(Shows(popup));
        EXPECT_TRUE(Battle().IsPause());
    }
    Back();
    EXPECT_FALSE(Battle().IsPause());

    Tap("PauseButton");
    Tap("Pause/Mute");
    EXPECT_TRUE(Shows("Muted"));
    Tap("Pause/Exit");
    Tap("ExitPopup/Leave");
    WaitForScene("MainScene");
}

TEST_F(HudTest, LosingTheScreenPausesAtOnceButOnlyWhileTheClockRuns) {
    // Neither one second into the battle nor at its completion time does the device's change pause
    // it. Two flips leave the device running again, so SetPaused(true) below is a real change.
    for (const float time : {1.f, Battle().CompTime()}) {
        Battle().UpdateTimeUIInfo(time);
        Device::Get().SetPaused(!Device::Get().Paused());
        EXPECT_FALSE(Battle().IsPause());
    }
    Battle().UpdateTimeUIInfo(30);
    Device::Get().SetPaused(true);
    EXPECT_TRUE(Battle().IsPause());
    // The battle stands still although the HUD's state is normal, and still the panel's button
    // must be within reach to resume.
    EXPECT_EQ(Hud().State(), UIState::Normal);
    EXPECT_TRUE(Reachable(Find("Pause/Resume")));
    Device::Get().SetPaused(false);
    Tap("Pause/Resume");
    EXPECT_FALSE(Battle().IsPause());
}

TEST_F(HudTest, CardsWaitForARevivalAndAPauseIsOnlyRecorded) {
    // While this is set, back changes the HUD's state but does not stop the battle. The second
    // press takes the state back to normal before the level-up is forced.
    Hero().revivng = true;
    Back();
    EXPECT_EQ(Hud().State(), UIState::Pause);
    EXPECT_FALSE(Battle().IsPause());
    Back();

    Battle().ForceLevelUp();
    // Ample time for the cards to appear if they did not wait. Once the flag is cleared, two steps
    // are enough.
    Wait(2);
    EXPECT_FALSE(Shows("LevelUp"));
    Hero().revivng = false;
    Step(2);
    EXPECT_TRUE(Shows("LevelUp"));
    EXPECT_TRUE(Battle().IsPause());
}

using OpeningTest = BattleTest;

TEST_F(OpeningTest, TheBackKeyBeforePlayBeginsOnlyRecordsAPause) {
    EnterBattle();
    // Makes sure that the key really is pressed before play begins.
    ASSERT_FALSE(Battle().CanPlay);
    Back();
    EXPECT_EQ(Battle().inGameUI->State(), UIState::Pause);
    EXPECT_FALSE(Battle().IsPause());
    // The opening ends in the normal state, and from there the key pauses as always.
    WaitUntil([] { return Battle().CanPlay; }, "the opening");
    EXPECT_EQ(Battle().inGameUI->State(), UIState::Normal);
    Back();
    EXPECT_TRUE(Battle().IsPause());
    Back();
    EXPECT_FALSE(Battle().IsPause());
}

using BossBarTest = BattleTest;

TEST_F(BossBarTest, FollowsTheBossAndOpensTheArenaAtItsDeath) {
    StartBattle();
    // Takes all experience away, so that no level-up cards get between the boss and the waits
    // below.
    Hero().OnExpConsume.Subscribe(&Hero(), [](float) { return 0.f; });
    Battle().waveManager->AddTestData(EnemyTable::Of(StageType::Default).Get(1011));
    WaitFor("Warning/Band");
    EXPECT_EQ(Read("Warning/Name"), "King Toadstool");
    WaitFor("TopBar/Boss");
    EXPECT_EQ(Read("Boss/Label"), "King Toadstool");
    Wait(2);
    EXPECT_FALSE(TryFind("Experience"));
    // While the boss lives, its bar replaces the experience bar and the arena is closed. Both are
    // undone at its death.
    EXPECT_TRUE(Battle().isClamp());

    const EnemyList enemies = Battle().TargetEntity();
    Enemy& boss = **std::ranges::find(enemies, EnemyType::Boss, &Enemy::GetEnemyType);
    // Set directly rather than by a hit, so that the expected fill is known. The step lets the bar
    // follow.
    boss.Health = boss.MaxHealth / 2;
    Step();
    EXPECT_NEAR(Find<Image>("Boss/Fill").FillAmount(), 0.5f, 0.05f);
    // Twice the health that is left, so this one hit kills.
    boss.Damaged({.damage = boss.MaxHealth});
    WaitFor("Experience");
    EXPECT_FALSE(Battle().isClamp());
}

TEST_F(HudTest, TheCountdownRunsOutIntoDefeat) {
    Die(100);
    EXPECT_EQ(Read("LastChance/Count"), "10");
    // The count has gone from 10 to 9 after 1.14 seconds. The waits below add up to 9.44 seconds,
    // still undecided, and then 9.84, when the defeat is there.
    Wait(0.2f + 0.84f + 0.1f);
    EXPECT_EQ(Read("LastChance/Count"), "9");
    Wait(8.3f);
    // Outcome is optional: this expects that nothing is decided yet, while the comparison with
    // false further down expects a decided defeat.
    EXPECT_FALSE(Battle().Outcome());
    Wait(0.4f);
    EXPECT_EQ(Battle().Outcome(), false);
    EXPECT_EQ(Diamonds(), 100);
}

TEST_F(HudTest, ARevivalPaidWhileThePanelStillComesInStartsNoCountdown) {
    Die(130);
    Step(4);
    // Pressed by position four steps after the death, while the panel is still on its way in.
    TapAt(Find("LastChance/Revive").Position());
    ASSERT_EQ(Hud().State(), UIState::Normal);
    // Longer than the whole countdown, so one that had been left running would have ended the
    // battle by now.
    Wait(12);
    EXPECT_EQ(Diamonds(), 30);
    EXPECT_GT(Hero().Health, 0);
    EXPECT_FALSE(Battle().Outcome());
}

TEST_F(HudTest, ARevivalWaitsUnderTheLastChanceForItsPaymentToBeSaved) {
    // Longer than the half second and the two seconds waited below, so the checks after them fall
    // while the payment is still under way.
    Operator().SetLatency(std::chrono::seconds(3));
    Die(130);
    Wait(0.5f);
    Tap("LastChance/Revive");
    EXPECT_EQ(ReadIfShown("LastChance/Notice"), "Spending the diamonds...");
    // Neither a press nor the countdown gives up meanwhile, and the button shows that it waits.
    EXPECT_FALSE(Find<Button>("LastChance/GiveUp").Interactable());
    Tap("LastChance/GiveUp");
    Wait(2);
    EXPECT_EQ(Hud().State(), UIState::LastChance);
    // A running countdown would have left 10 by now, as it does after little more than a second.
    EXPECT_EQ(Read("LastChance/Count"), "10");

    WaitUntil([] { return Hud().State() == UIState::Normal; }, "the revival");
    Wait(12);
    EXPECT_FALSE(Battle().Outcome());
    EXPECT_GT(Hero().Health, 0);
    // Read from the service rather than the model, to show that the payment was stored: 130 less
    // the price of 100.
    EXPECT_EQ(StoredRow("consumable")["dia"], "30");
}

TEST_F(HudTest, ARefusedPaymentRevivesNobodyGivesTheDiamondsBackAndSaysWhy) {
    // Each way to fail comes with the sentence that the notice must end in.
    const struct {
        const char* name;
        std::function<void(ServiceOperator&)> fail;
        const char* reason;
    } refusals[] = {
        {"refused", [](ServiceOperator& service) { service.FailCall(BackEndOperation::UpdateRow, 500); },
         "The server refused the request."},
        {"offline", [](ServiceOperator& service) { service.SetOffline(true); }, "The server cannot be reached."},
        {"maintenance", [](ServiceOperator& service) { service.SetMaintenance(true); },
         "The server is closed for maintenance."},
    };
    for (const auto& [name, fail, reason] : refusals) {
        SCOPED_TRACE(name);
        Restart();
        // After the restart each case needs a battle of its own.
        const Sandbox battle(*this);
        Get<ConsumableModel>().dia = 130;
        // Stored while the service still works, so that the failure set up next meets the payment
        // and not this save.
        Save();
        fail(Operator());
        Die(130);
        Wait(0.5f);
        Tap("LastChance/Revive");
        // The notice changes when the answer arrives, whatever it says, so the exact text is
        // checked afterwards.
        WaitUntil([this] { return ReadIfShown("LastChance/Notice") != "Spending the diamonds..."; }, "the answer");
        EXPECT_EQ(ReadIfShown("LastChance/Notice"),
                  std::string("The diamonds could not be spent, so there is no revival. ") + reason);
        // After a refusal there is no second try. Giving up is the way on, and its button must
        // work again.
        EXPECT_FALSE(TryFind("LastChance/Revive"));
        EXPECT_EQ(Read("LastChance/Question"), "Your lantern is going out.");
        EXPECT_TRUE(Find<Button>("LastChance/GiveUp").Interactable());
        EXPECT_EQ(Diamonds(), 130);
        EXPECT_EQ(Hud().State(), UIState::LastChance);

        Tap("LastChance/GiveUp");
        WaitUntil([] { return Battle().Outcome().has_value(); }, "the defeat");
        // The service is opened again after the defeat, before the stored row is checked.
        Operator().SetOffline(false);
        Operator().SetMaintenance(false);
        EXPECT_EQ(StoredRow("consumable")["dia"], "130");
    }
}

TEST_F(HudTest, ARefusedRevivalIsToldOnlyThereAndTheBattlesSavedEndNeedsNoReload) {
    Get<ConsumableModel>().dia = 130;
    Save();
    // Fails the payment. The save at the end of the battle goes through after it.
    Operator().FailCall(BackEndOperation::UpdateRow, 500);
    Die(130);
    Wait(0.5f);
    Tap("LastChance/Revive");
    WaitUntil([this] { return ReadIfShown("LastChance/Notice") != "Spending the diamonds..."; }, "the answer");
    Tap("LastChance/GiveUp");
    LeaveTheResult();
    WaitForArrival("MainScene");
    Wait(1);
    // The diamonds never left the service, and the defeat was saved: nothing calls for the start-up screen's reload.
    EXPECT_THAT(OpenPopups(), testing::Not(testing::Contains("NetworkErrorPopup")));
    EXPECT_EQ(World::Current().SceneName(), "MainScene");
    EXPECT_EQ(Diamonds(), 130);
    EXPECT_EQ(StoredRow("consumable")["dia"], "130");
}

TEST_F(HudTest, TooFewDiamondsEndTheBattleAtOnce) {
    Die(99);
    EXPECT_EQ(Hud().State(), UIState::GameOver);
    EXPECT_FALSE(Shows("LastChance"));
}

TEST_F(HudTest, StatisticsRankTheWeaponsAndNeverOutgrowTheTable) {
    // A bare weapon built without Give, so that several can share one id and therefore one name.
    // The rows are then told apart by their numbers.
    struct Unlisted : SkillBase {
        Unlisted() : SkillBase({.id = SkillID::IA_Kunai, .isPassive = false}) {}
    };
    const auto weapon = []() -> SkillBase& { return Object::Create("Weapon").Add<Unlisted>(); };
    StatsManager& stats = *Battle().statsManager;
    stats.Init();
    SkillBase &weak = weapon(), &strong = weapon();
    stats.AddDamageValue(weak, 1000);
    stats.AddDamageValue(strong, 3000);
    // A passive skill, so it gets no row and no part in the total. The shares are taken of 1000 +
    // 3000, which gives 25% and 75%.
    stats.AddDamageValue(sandbox.Give(SkillID::IP_Magnet), 9000);
    // Brings the weapons to seven, more than the six rows looked at below.
    for (int i = 0; i < 5; ++i) stats.AddDamageValue(weapon(), 0);
    stats.AddKillValue(weak);

    Tap("PauseButton");
    Tap("Pause/Stats");
    const std::string name = weak.NextLevelName(2);
    EXPECT_EQ(ReadAll("Rows/1"), (Texts{"", name, "3,000", "75%"}));
    EXPECT_EQ(ReadAll("Rows/2"), (Texts{"", name, "1,000", "25%"}));
    EXPECT_EQ(Read("Rows/6/Percent"), "0%");

    // Ranked by kills the weaker weapon leads with the single kill, and weapons without one drop
    // out.
    Tap("StatPopup/Kills");
    EXPECT_EQ(ReadAll("Rows/1"), (Texts{"", name, "1", "100%"}));
    EXPECT_FALSE(Shows("Rows/2"));
}

TEST_F(HudTest, DamageNumbersSpellTheirValueAndCarryTheirMarks) {
    using enum DamageObject::DamageType;
    // Fractions round up, so 1234.2 reads 1235. Large values are cut to thousands or millions
    // without rounding: 9,999,999 becomes 9999K and 1e7 becomes 10M. An instant kill shows a skull
    // instead of its value, a heal has two marks, and a heal of 0 shows nothing.
    const std::tuple<DamageObject::DamageType, float, std::string> cases[] = {
        {Default, 1234.2f, "Default_1 Default_2 Default_3 Default_5 "},
        {Critical, 15000, "critical Critical_1 Critical_5 Critical_K "},
        {InstantKill, 77, "skull "},
        {Default, 9'999'999, "Default_9 Default_9 Default_9 Default_9 Default_K "},
        {Heal, 25, "Heal_2 Heal_5 heal heal "},
        {Default, 1e7f, "Default_1 Default_0 Default_M "},
        {Heal, 0, ""},
    };
    ObjectPool& pool = *Battle().damageCountObjectPool;
    // One object goes through all the cases, so sprites left over from a longer number would show
    // up in the next.
    auto& number = pool.GetObject<DamageObject>({});
    for (const auto& [type, damage, expected] : cases) {
        number.SetDamageDisplay(pool, type, damage, 1);
        // Joins the part of each sprite's name after its last slash, in the order of the
        // renderers.
        std::string shown;
        for (const auto& renderer : number.Self().GetAllInChildren<SpriteRenderer>())
            shown += renderer->GetSprite().Name().substr(renderer->GetSprite().Name().rfind('/') + 1) + " ";
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(HudTest, ANumberRisesAndAKillGrowsThenFallsOnRealTimeBeforeTheyGoBack) {
    using enum DamageObject::DamageType;
    ObjectPool& pool = *Battle().damageCountObjectPool;
    // Slows the game to a quarter, which must not slow the numbers.
    Time::SetScale(0.25f);
    auto& number = pool.GetObject<DamageObject>({0, 0});
    number.SetDamageDisplay(pool, Default, 12, 1);
    auto& kill = pool.GetObject<DamageObject>({2, 0});
    kill.SetDamageDisplay(pool, InstantKill, 1, 1);
    // Taken while both are out, since the number goes back to the pool before the skull does.
    const SpriteRenderer& digit = *number.Self().GetAllInChildren<SpriteRenderer>().front();
    const Object& skull = kill.Self().GetAllInChildren<SpriteRenderer>().front()->Self();

    Wait(0.2f);
    EXPECT_GT(DrawnPosition(digit.Self()).y, 0.2f);
    EXPECT_LT(DrawnPosition(digit.Self()).y, 0.5f);
    EXPECT_GT(number.DrawAlpha(), 0);
    EXPECT_GT(skull.Scale().x, 1.1f);
    // At this point the skull grows in place. It falls later, and it has faded out completely
    // before it is returned.
    EXPECT_EQ(DrawnPosition(skull).y, 0);

    Wait(0.35f);
    EXPECT_EQ(pool.PooledObjectCount(), 1);
    EXPECT_LT(DrawnPosition(skull).y, -0.1f);
    EXPECT_EQ(kill.DrawAlpha(), 0);
    Wait(0.5f);
    EXPECT_EQ(pool.PooledObjectCount(), 0);
}

TEST_F(HudTest, AChestsPointerStaysOnScreenAndTurnsTowardIt) {
    // Far off to the right, so the pointer has to stop at 0.9 of the screen's width.
    Battle().GenerateItemData(Drops::Treasure({20, 0}));
    Wait(0.5f);
    const Object& pointer = Find("Pointer/Pointer");
    EXPECT_NEAR(pointer.Up().x, 1, 0.01f);
    EXPECT_NEAR(InGameUtil::GetCameraPos(pointer.Position()).x, 0.9f, 0.01f);
    // The chest's picture stays upright while the pointer around it turns.
    EXPECT_NEAR(Find("Pointer/Chest").Up().y, 1, 0.01f);
}

TEST_F(HudTest, TheSpeedAlertBlinksBesideTheHeroAndReturns) {
    ObjectPool& pool = *Find("RushAlerts").Get<ObjectPool>();
    auto& alert = pool.GetObject<SpeedEnemyAlert>({});
    alert.Init({4, 0}, pool);
    // The alert is drawn one unit nearer than the position it was given.
    EXPECT_NEAR(alert.Position().x, 3, 0.01f);
    Wait(1.4f);
    // Invisible at 1.4 seconds, almost opaque at 1.75 and back in the pool by 3.35.
    EXPECT_EQ(alert.Get<SpriteRenderer>()->Alpha(), 0);
    Wait(0.35f);
    EXPECT_GT(alert.Get<SpriteRenderer>()->Alpha(), 0.9f);
    Wait(1.6f);
    EXPECT_EQ(pool.PooledObjectCount(), 0);
}

using ResultTest = HudTest;

TEST_F(ResultTest, ATapSkipsToTheWholeResult) {
    // Sets the best time to beat, 75 seconds. The 76.5 below are more and become the new best,
    // shown as 01:16.
    Battle().resultManager->Init(75);
    Battle().UpdateTimeUIInfo(76.5f);
    Hero().Gold = 1234;
    Battle().SetGameEnd(true);
    Wait(0.3f);
    // The result is still building up, so its exit cannot be pressed yet.
    EXPECT_FALSE(Reachable(Find("Result/Exit")));
    Tap("Result/Skip");

    EXPECT_FALSE(Shows("Result/Skip"));
    EXPECT_TRUE(Shows("Cleared") && Shows("NewBest") && !Shows("Failed"));
    EXPECT_EQ(Read("Result/Time"), "01:16");
    EXPECT_EQ(Read("Result/Best"), "Best time 01:16");
    EXPECT_EQ(Read("Result/Gold"), "1.2K");
    EXPECT_EQ(ReadAll("Result/Rewards").size(), Battle().itemList.size());
    // Amounts are cut, not rounded: 999,999 stays 999.9K instead of turning into 1.0M.
    for (const auto& [gold, text] : {std::pair{999, "999"}, {1000, "1.0K"}, {999'999, "999.9K"}, {1'500'000, "1.5M"}}) {
        Battle().resultManager->SetScore(gold, 0);
        EXPECT_EQ(Read("Result/Gold"), text);
    }

    Tap("Result/Stats");
    Tap("StatPopup/Close");
    Tap("Result/Exit");
    WaitForScene("MainScene");
}

TEST_F(ResultTest, AnEqualTimeIsNoRecord) {
    Battle().resultManager->Init(75);
    // The extra 0.9 does not count, as times are compared in whole seconds.
    Battle().UpdateTimeUIInfo(75.9f);
    Battle().SetGameEnd(false);
    // Long enough for the result to finish without a tap, after which the skip button is gone by
    // itself.
    Wait(4.2f);
    EXPECT_TRUE(Shows("Failed"));
    EXPECT_FALSE(Shows("NewBest") || Shows("Result/Skip"));
    EXPECT_TRUE(Reachable(Find("Result/Exit")));
}

using GoldResultTest = BattleTest;

TEST_F(GoldResultTest, ShowsTheFloorAndItsRewardInsteadOfTimes) {
    // The stage is counted from 0, so 1 must appear as floor 2.
    StartBattle(1, StageType::Gold);
    Battle().SetGameEnd(true);
    Wait(4);
    EXPECT_FALSE(TryFind("Result/Time"));
    EXPECT_NE(Read("Dungeon/Stage").find('2'), std::string::npos);
    EXPECT_EQ(Read("Dungeon/Bonus"), "Floor clear reward");
    EXPECT_TRUE(Reachable(Find("Dungeon/Exit")));
}

}  // namespace
}  // namespace ww
