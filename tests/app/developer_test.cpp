/*
 * Drives the developer panel and the shortcut keys by taps and key presses, and reads the outcome
 * from the panel's labels and the state of the battle. `AsDeveloper` sets the device flag that
 * both depend on, and a test on the plain `BattleTest` shows that they are absent without it.
 * `DeveloperPanelTest` adds a sandbox and opens the panel, so its tests begin with their first
 * tap.
 */
#include "battle/wave/wave_manager.h"
#include "support/battle_test.h"

namespace ww {
namespace {

using testing::ElementsAre;

struct AsDeveloper : BattleTest {
    AsDeveloper() { Device::Get().developer = true; }
};

class DeveloperPanelTest : public AsDeveloper {
protected:
    // The base and the members are built before this body runs, so the flag is set and the sandbox
    // stands by the time the panel is opened.
    DeveloperPanelTest() { Tap("DebugManager/ToggleUI"); }

    void TapTimes(const std::string& control, int count = 1) {
        for (int i = 0; i < count; ++i) Tap("TestUI/" + control);
    }
    static int CountEnemies(EnemyType type) {
        return std::ranges::count_if(Battle().TargetEntity(),
                                     [=](auto& enemy) { return enemy->GetEnemyType() == type; });
    }

    Sandbox sandbox{*this};
};

TEST_F(BattleTest, APlayerHasNeitherThePanelNorTheKeys) {
    EnterBattle();
    EXPECT_FALSE(TryFind("DebugManager"));
    PressKey(Key::L);
    Wait(1);
    EXPECT_EQ(World::Current().SceneName(), "V2");
}

TEST_F(AsDeveloper, TheKeysJumpBetweenTheLobbyAndEvenAPausedBattle) {
    Start();
    PressKey(Key::K);
    Wait(1);
    EXPECT_EQ(World::Current().SceneName(), "Splash");

    EnterLobby();
    PressKey(Key::K);
    WaitForArrival("V2");
    Battle().SetIsPause(true);
    PressKey(Key::L);
    WaitForArrival("MainScene");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(DeveloperPanelTest, GivesASkillBesideOrInsteadOfTheOthers) {
    TapTimes("Level/More", 6);
    TapTimes("SetLegend");
    TapTimes("SetSkill");
    EXPECT_EQ(Read("TestUI/Skill"), "IA_Kunai\nLv.5");
    EXPECT_TRUE(Hero().ActiveSkills.At(SkillID::IA_Kunai)->IsEvolved());
    EXPECT_TRUE(Hero().targetSkill->specialAttack);

    TapTimes("Skill/More", 40);
    EXPECT_EQ(Read("TestUI/Skill"), "IP_Gold\nLv.5");
    TapTimes("Level/More");
    TapTimes("SetSkill");
    EXPECT_EQ(Hero().PassiveSkills.At(SkillID::IP_Gold)->level, 5);
    EXPECT_THAT(Hero().ActiveSkills.Keys(), ElementsAre(SkillID::IA_Kunai));

    // Until this tap a new skill joins the others, as the kept `IA_Kunai` shows; after it the hero
    // holds only the next one given.
    TapTimes("RemoveAll");
    TapTimes("Skill/Less");
    TapTimes("SetSkill");
    Wait(2);
    EXPECT_TRUE(Hero().ActiveSkills.Empty());
    EXPECT_THAT(Hero().PassiveSkills.Keys(), ElementsAre(SkillID::IP_Duration));
}

TEST_F(DeveloperPanelTest, SummonsTenEnemiesASecondUntilItIsStopped) {
    TapTimes("Stat");
    EXPECT_EQ(Hero().Health, 100000);
    TapTimes("StartSummon");
    Wait(2.5f);
    TapTimes("StopSummon");
    Wait(2);
    // Ten at the start and ten more after one and after two seconds make 30. Had the stop failed,
    // the two further seconds would have raised the count.
    EXPECT_EQ(CountEnemies(EnemyType::Normal), 30);
}

TEST_F(DeveloperPanelTest, TheSpeedStaysInRangeAndWaitsForTheNextPause) {
    TapTimes("Speed/Less", 3);
    EXPECT_EQ(Read("TestUI/Speed"), "속도 : x0.1");
    TapTimes("Speed/More", 20);
    EXPECT_EQ(Read("TestUI/Speed"), "속도 : x8.0");
    EXPECT_EQ(Time::Scale(), 1);
    Battle().SetIsPause(false);
    EXPECT_EQ(Time::Scale(), 8);
}

TEST_F(AsDeveloper, ABossCanBeSummonedOnlyOnceTenSecondsHavePassed) {
    StartBattle();
    for (const char* path : {"DebugManager/ToggleUI", "TestUI/Stat", "TestUI/SummonBoss"}) Tap(path);
    Hero().expMultiply = 0;
    // The tap in the loop came too early. Waiting first shows that it was refused and not merely
    // put off, so the boss that follows is due to the second tap.
    Wait(7);
    EXPECT_FALSE(Battle().waveManager->BossPhase());
    Tap("TestUI/SummonBoss");
    WaitUntil([] { return Battle().waveManager->BossPhase(); }, "the boss", 7);
}

}  // namespace
}  // namespace ww
