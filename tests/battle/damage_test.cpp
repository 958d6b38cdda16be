/*
 * Drives Damaged and InstantKill on the hero and on monsters in a sandbox battle, and checks both
 * the amount they return and what they leave behind: health, lockouts, kills and orbs. A positive
 * amount hurts, a negative one heals, and 0 comes back from a hit that was refused or blocked.
 * Hits in a row meet the lockouts of earlier ones, so the tests pass a delay of 0, change the id
 * or wait 0.3 seconds where the next hit has to land.
 */
#include "battle/item/drops.h"
#include "support/battle_test.h"

namespace ww {
namespace {

using DamageTest = SandboxTest;

TEST_F(DamageTest, AmountsAreWholeNumbersBeforeDefence) {
    // Amounts go down to a whole number, with a small allowance just below the next one: 0.99 and
    // 2.995 still reach 1 and 3, 0.98 does not, and -0.2 becomes -1 rather than 0.
    const std::pair<float, float> cases[] = {{0.98f, 0}, {0.99f, 1}, {1.5f, 1}, {2.995f, 3}, {-0.2f, -1}};
    for (const auto& [amount, dealt] : cases)
        EXPECT_EQ(Hero().Damaged({.damage = amount, .delay = 0}), dealt) << amount;

    // Even a defence above 1 lets a tenth of the hit through, 10 of 100.
    Hero().SetDefense(1.5f);
    EXPECT_NEAR(Hero().Damaged({.damage = 100, .delay = 0}), 10, 1e-3f);
}

TEST_F(DamageTest, ALockoutHoldsItsOwnIdAndTheSharedOneHoldsNearlyAll) {
    const auto lands = [&](int id, float amount = 1) {
        return Hero().Damaged({.damage = amount, .damageID = id}) != 0;
    };
    EXPECT_TRUE(lands(101));
    EXPECT_FALSE(lands(101));
    EXPECT_TRUE(lands(102));
    // Has to come after 101 and 102, because from here on even the unused 103 is refused, and so
    // is a heal under -1 itself.
    EXPECT_TRUE(lands(-1));
    EXPECT_FALSE(lands(103));
    EXPECT_FALSE(lands(-1, -30));
    EXPECT_TRUE(lands(-100));
    Wait(0.3f);
    EXPECT_TRUE(lands(101));
}

TEST_F(DamageTest, ABodyWithoutCollisionRefusesEveryHitButTakesHeals) {
    Hero().SetUseCollision(false);
    EXPECT_EQ(Hero().Damaged({.damage = 1, .damageID = DamageInfo::kUnblockableID}), 0);
    EXPECT_EQ(Hero().Damaged({.damage = 1, .damageID = 101}), 0);
    EXPECT_LT(Hero().Damaged({.damage = -10, .damageID = 101}), 0);
}

TEST_F(DamageTest, HooksChainAndABlockSurvivesALaterWatcher) {
    Enemy& enemy = sandbox.Spawn(1000, {0, 6});
    float watched = -1;
    Hero().OnEntityAttacked.Subscribe(&Hero(), [](auto&, auto&, float amount, auto) { return amount * 2; });
    Hero().OnEntityAttacked.Subscribe(&Hero(), [](auto&, auto&, float amount, auto) { return amount * 3; });
    // Kept so that the block can be taken off again below while the watcher stays.
    const Subscription block = Hero().OnEntityDamaged.Subscribe(&Hero(), [](auto&, auto&, float, auto) { return 0.f; });
    Hero().OnEntityDamaged.Subscribe(&Hero(), [&](auto&, auto&, float amount, auto) { return watched = amount; });
    int attacks = 0;
    enemy.OnEntityAttacked.Subscribe(&enemy, [&](auto&, auto&, float amount, auto) {
        ++attacks;
        return amount;
    });

    // Both hooks of the hero apply in turn, 10 * 2 * 3 = 60. The additional hit after it passes
    // them by and stays at 10.
    EXPECT_EQ(enemy.Damaged({.damage = 10, .damager = &Hero(), .delay = 0}), 60);
    EXPECT_EQ(enemy.Damaged({.damage = 10, .damager = &Hero(), .cause = DamageCause::Additional}), 10);
    EXPECT_EQ(Hero().Damaged({.damage = 10, .damager = &enemy}), 0);
    EXPECT_EQ(watched, 0);
    EXPECT_EQ(attacks, 0) << "a hit blocked to nothing is no attack";

    Hero().OnEntityDamaged.Unsubscribe(block);
    EXPECT_EQ(Hero().Damaged({.damage = 10, .damager = &enemy}), 0) << "though it locks the hero out all the same";
    Wait(0.3f);
    EXPECT_EQ(Hero().Damaged({.damage = 10, .damager = &enemy}), 10);
    EXPECT_EQ(attacks, 1);
}

TEST_F(DamageTest, EveryVetoHandlerRunsAndAnyOneOfThemCancels) {
    Battle().GenerateItemData(Drops::Exp({0, -30}, 1, "Exp1"));
    Wait(1);
    int asked = 0;
    // The refusal sits in the middle, so a count of three shows that it does not cut the round
    // short.
    for (const bool agrees : {true, false, true})
        Battle().OnMagnetConsume.Subscribe(&Hero(), [&asked, agrees] {
            ++asked;
            return agrees;
        });
    Battle().Magnet();
    Wait(1);
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(Battle().expObjectPool->PooledObjectCount(), 1);
}

TEST_F(DamageTest, OverdriveTurnsSpareCriticalChanceIntoDamage) {
    Enemy& enemy = sandbox.Spawn(1000, {0, 6});
    // A rate above 1 makes the critical certain, so 10 doubles to 20. With overdrive the spare 0.5
    // adds another 5.
    Hero().criticalRate = 1.5f;
    EXPECT_EQ(enemy.Damaged({.damage = 10, .damager = &Hero(), .delay = 0}), 20);
    Hero().criticalOverdrive = true;
    EXPECT_EQ(enemy.Damaged({.damage = 10, .damager = &Hero(), .delay = 0}), 25);
}

TEST_F(DamageTest, HealthGainedAboveTheBaseMaximumIsKept) {
    sandbox.Give(SkillID::IP_Health, 5);
    Hero().Restore(1000);
    // A hit that capped health at MaxHealth would lose the skill's share here.
    Hero().Damaged({.damage = 1});
    EXPECT_GT(Hero().FinalHealth(), Hero().MaxHealth);
    EXPECT_FLOAT_EQ(Hero().Health, Hero().FinalHealth() - 1);
}

TEST_F(DamageTest, ABossIsNeitherPushedNorKilledOutright) {
    Enemy& boss = sandbox.Spawn(1011, {0, 6}, {.health = 1000});
    EXPECT_EQ(boss.InstantKill(&Hero(), kUp), 1);
    EXPECT_FALSE(boss.isForceMode);
}

TEST_F(DamageTest, AKilledMonsterDropsOneOrbAndComesBackClean) {
    // Summon returns before the monster has fully appeared, and until then it takes no damage.
    Enemy& enemy = sandbox.Summon(1000, {0, 6}, {.health = 30});
    EXPECT_EQ(enemy.Damaged({.damage = 100}), 0) << "it is still appearing";
    sandbox.WaitForSpawns();
    enemy.OnEntityDamaged.Subscribe(&Hero(), [](auto&, auto&, float amount, auto) { return amount; });

    // The kill returns the health that was left. The second call finds nothing to kill, so
    // KillCount stays at 1.
    EXPECT_EQ(enemy.InstantKill(&Hero()), 30);
    EXPECT_EQ(enemy.InstantKill(&Hero()), 0);
    Wait(1);
    EXPECT_EQ(Battle().KillCount, 1);
    EXPECT_EQ(Battle().expObjectPool->PooledObjectCount(), 1);
    EXPECT_TRUE(Battle().TargetEntity().empty());
    EXPECT_TRUE(enemy.OnEntityDamaged.Empty());
}

TEST_F(DamageTest, TouchingAMonsterHurtsFiveTimesASecond) {
    sandbox.Spawn(1000, {0, 1}, {.health = 100, .moveSpeed = 1, .damage = 4});
    WaitUntil([] { return Hero().Health < 200; }, "the first touch");
    Wait(2);
    // Two seconds at five touches each make 10 touches of 4, with one touch of tolerance for the
    // timing.
    EXPECT_NEAR(Hero().Health, 200 - 10 * 4, 4);
}

}  // namespace
}  // namespace ww
