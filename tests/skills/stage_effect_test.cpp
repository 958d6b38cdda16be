/*
 * Adds stage effects to the hero one at a time and provokes them with kills, hits and waiting,
 * then checks gold, cooldowns and health. One test instead reads the effects that a real stage
 * brings along.
 */
#include "support/perk_test.h"

namespace ww::skills {
namespace {

using testing::StartsWith;

struct StageEffectTest : PerkTest {
    static void Add(EffectID effect) { Hero().AddStageEffect({effect}); }
};

// Uses BattleTest because the effects must come from the stage and not from Add. ElementsAre fixes
// their number and order too.
TEST_F(BattleTest, TheFifteenthFloorHasAllOfTheTowersEffects) {
    StartBattle(14, StageType::Ranking);
    std::vector<std::string> names;
    for (const auto& effect : Hero().stageEffects) names.push_back(effect->Self().name);
    EXPECT_THAT(names, testing::ElementsAre(StartsWith("Reloaded"), StartsWith("Tyrannical"), StartsWith("Grievous"),
                                            StartsWith("Volcanic")));
}

TEST_F(StageEffectTest, GoldRushPaysForALethalHitOnly) {
    Add(EffectID::GoldRush);
    Enemy& enemy = sandbox.Spawn(kOoze, kAfar, {.health = 10});
    // Nine of ten health leaves the enemy alive and pays nothing; the last point drops one pickup.
    Strike(enemy, 9);
    EXPECT_TRUE(Pickups("Gold1").empty());
    Strike(enemy, 1);
    ASSERT_EQ(Pickups("Gold1").size(), 1u);

    Hero().SetPosition(kAfar);
    Wait(2);
    EXPECT_EQ(Hero().Gold, 10);
}

TEST_F(StageEffectTest, ReloadedHalvesCooldownsFromTheLastStrongKill) {
    Add(EffectID::Reloaded);
    Kill(kOoze);
    EXPECT_EQ(Hero().cooldownMultiply, 1);
    Kill(kElite);
    Wait(8);
    Kill(kElite);
    // This is 20 seconds after the first elite but 12 after the second, which must have restarted
    // the time without halving again to 0.25.
    Wait(12);
    EXPECT_FLOAT_EQ(Hero().cooldownMultiply, 0.5f);
    Wait(3.5f);
    EXPECT_FLOAT_EQ(Hero().cooldownMultiply, 1);
}

TEST_F(StageEffectTest, SturdierEnemiesReallyHaveMoreHealthInEachLife) {
    const auto healthOf = [&](int id) {
        Enemy& enemy = sandbox.Spawn(id, kAfar, {.health = 100});
        EXPECT_EQ(enemy.Health, enemy.FinalHealth());
        return enemy.Health;
    };
    Add(EffectID::Tyrannical);
    EXPECT_FLOAT_EQ(healthOf(kElite), 160);
    EXPECT_FLOAT_EQ(healthOf(kOoze), 100);
    Add(EffectID::Fortified);
    // Fortified must pass over the elite, or it would reach 160 * 1.6 = 256.
    EXPECT_FLOAT_EQ(healthOf(kElite), 160);
    EXPECT_FLOAT_EQ(healthOf(kOoze), 160);
}

TEST_F(StageEffectTest, GrievousBleedsWorseAndWorseUntilAHeal) {
    Add(EffectID::Grievous);
    HitHero(1);
    for (const int bleed : {10, 11, 12, 13}) {
        const float before = Hero().Health;
        WaitUntil([&] { return Hero().Health < before; }, "the next bleed", 1.1f);
        EXPECT_EQ(before - Hero().Health, bleed);
    }
    Hero().Restore(1);
    Wait(3);
    // The hit and the heal cancel out, and the four bleeds take 46 from 200.
    EXPECT_EQ(Hero().Health, 154);
}

TEST_F(StageEffectTest, VolcanicFiresStayWhereTheyWereLitAndBurnOut) {
    Add(EffectID::Volcanic);
    const ObjectPool& fires = *Battle().volcanicPool;
    Wait(4.9f);
    EXPECT_EQ(fires.PooledObjectCount(), 0);
    Wait(0.7f);
    EXPECT_EQ(Hero().Health, 200) << "there is time to step aside";
    Wait(1.1f);
    EXPECT_EQ(Hero().Health, 180);

    // Stepping aside must end the burning after one loss of 20.
    Hero().SetPosition({3, 0});
    Wait(3.6f);
    EXPECT_EQ(Hero().Health, 180);
    EXPECT_EQ(fires.PooledObjectCount(), 1);
}

}  // namespace
}  // namespace ww::skills
