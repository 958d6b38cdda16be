/*
 * Checks passive skills by giving them to a hero of 200 health in a running battle and reading his
 * stats, his health or the damage dealt afterwards. Most cases replace a skill's row of numbers
 * with one of their own, so that the expected values follow from the row in the test, while the
 * first two tests compare with the sheet itself. The numbers must be set before the skill is
 * added. Skills added within one test stay on the same hero, so their effects add up unless a test
 * compares with a value read before.
 */
#include "data/data_test.h"
#include "enemy_skills/objects/enemy_projectile.h"
#include "support/perk_test.h"

namespace ww::skills {
namespace {

using enum SkillID;

struct AttributeTest : PerkTest {
    /// Starts it on these numbers instead of the sheet's.
    SkillBase& Own(SkillID id, const std::string& values) {
        // The row is split at the slashes into columns counted from 0, the same numbers that error
        // messages and Row() use.
        SkillData::Get().AttributeVariableInfo.Set(id, values);
        return Battle().AddSkill(id);
    }

    static float Attack() { return Hero().damageGlobalMultiply; }
};

TEST_F(AttributeTest, FlatOnesMoveTheirStatsByTheSheetsColumns) {
    const auto defense = [] { return Hero().Defense(); };
    const auto speed = [] { return Hero().moveSpeedMultiply; };
    // By default a stat rises by column 0. A sign of -1 marks a cost, as with AO4_Berserker, which
    // adds column 0 to attack and takes column 1 from defense.
    struct Change {
        std::function<float()> stat;
        size_t column = 0;
        float sign = 1;
    };
    const std::pair<SkillID, std::vector<Change>> cases[] = {
        {AO1_DamageUp, {{Attack}}},
        {AO2_DamageUpDefault, {{[] { return Hero().damageDefaultMultiply; }}}},
        {AO2_DamageUpSpecial, {{[] { return Hero().damageSpecialMultiply; }}}},
        {AO4_Berserker, {{Attack}, {defense, 1, -1}}},
        {AD1_HealthUp, {{[] { return Hero().healthMultiply; }}}},
        {AD2_DefenseUp, {{defense}}},
        {AD4_Tanker, {{Attack, 0, -1}, {defense, 1}}},
        {AD5_TankerV2, {{speed, 0, -1}, {defense, 1}}},
        {AU1_SpeedUp, {{speed}}},
        {AU2_GoldUp, {{[] { return Hero().goldMultiply; }}}},
        {AU2_ExpUp, {{[] { return Hero().expMultiply; }}}},
        {AU3_CooldownDown, {{[] { return Hero().cooldownMultiply; }, 0, -1}}},
        {AU4_Evolution, {{[] { return Battle().betterRerollRate; }}}}};
    for (const auto& [id, changes] : cases) {
        SCOPED_TRACE(ToString(id));
        // Earlier cases leave their bonuses on the hero, and three of them touch attack, so the
        // differences are compared and not the totals.
        std::vector<float> before;
        for (const Change& change : changes) before.push_back(change.stat());
        const SkillRow row = Battle().AddSkill(id).Row();
        for (size_t i = 0; i < changes.size(); ++i)
            EXPECT_NEAR(changes[i].stat() - before[i], changes[i].sign * row[changes[i].column], 1e-5f);
    }

    // This is a copy, so it still holds the old rates after the skill has changed them.
    const auto usual = Battle().treasureBoxRate;
    Battle().AddSkill(AU5_Treasure);
    const auto [one, three, five] = Battle().treasureBoxRate;
    EXPECT_FLOAT_EQ(one + three + five, 1);
    EXPECT_GT(five, usual[2]);
}

TEST_F(AttributeTest, GainsByLevelComeOnTheirLevelsAndEndAtTheCapThatTheirTextNames) {
    const std::pair<SkillID, std::function<float()>> cases[] = {
        {AO4_LevelDamageUp, [] { return Attack() - 1; }},
        {AD4_LevelDefenseUp, [] { return Hero().Defense(); }},
        {AU4_LevelSpeedUp, [] { return Hero().moveSpeedMultiply - 1; }}};
    for (const auto& [id, gain] : cases) {
        SCOPED_TRACE(ToString(id));
        const SkillRow row = Battle().AddSkill(id).Row();
        // The case before has raised the level by more than a hundred, so counting starts anew. If
        // column 0 is 5, four level-ups bring nothing and the fifth brings the first gain.
        Hero().Level = 1;
        LevelUp(row.Count(0) - 1);
        EXPECT_EQ(gain(), 0);
        LevelUp();
        EXPECT_NEAR(gain(), row[1], 1e-5f);
        LevelUp(100);
        EXPECT_NEAR(gain(), row[2], 1e-5f);
    }
}

TEST_F(AttributeTest, AShortRowNamesTheSkillAndTheColumn) {
    // Two values fill columns 0 and 1, so asking for column 2 has to fail with a message rather
    // than read past the end.
    EXPECT_THAT([&] { Own(AO3_Rage, "50 / 0.2"); }, FailsWith("skill 323 has no column 2"));
}

TEST_F(AttributeTest, MarkAndDrainBothActOnAHit) {
    Own(AO3_Drain, "0.1 / 2");
    Own(AO3_Mark, "0.2");
    Hero().Health = 100;
    Enemy& enemy = sandbox.Spawn(kOoze, kAfar);
    EXPECT_EQ(Strike(enemy, 100), 100);
    // The first hit sets the mark and deals a plain 100; the second gets the 0.2 on top. The two
    // hits heal 5 together because the second falls into the drain's lockout of 2 seconds.
    EXPECT_EQ(Strike(enemy, 100), 120);
    EXPECT_EQ(Hero().Health, 105);
    Wait(2.1f);
    Strike(enemy, 100);
    EXPECT_EQ(Hero().Health, 110);
}

TEST_F(AttributeTest, KillsFeedRageAndOvergrowthUpToTheirLimits) {
    Own(AO3_Rage, "2 / 0.25 / 0 / 1 / 60");
    Own(AD3_Drain, "3 / 0.1 / 0.15");
    Kill();
    EXPECT_EQ(Attack(), 1);
    // Nine kills hold four pairs, which at 0.25 apiece would bring attack to 2, yet it stops at
    // 1.5. They also hold three triples, but health ends at 200 * 1.2 = 240, so the third adds
    // nothing.
    for (int i = 0; i < 8; ++i) Kill();
    EXPECT_FLOAT_EQ(Attack(), 1.5f);
    EXPECT_FLOAT_EQ(Hero().FinalHealth(), 240);
    Wait(60);
    EXPECT_FLOAT_EQ(Attack(), 1);
}

TEST_F(AttributeTest, LifelineTakesTheOpeningHitAndTurnsTheNextIntoHeals) {
    Own(AO5_DrainShield, "0.3 / 4 / 0.01 / 0.5 / 0.5 / 10 / 1");
    EXPECT_EQ(HitHero(140), 140);
    // The first hit on a weak hero counts in full and opens a window of 4 seconds, in which a hit
    // of 20 heals 10: 60 - 10 + 10 = 60. A pass lasts 1 + 4 + 5.5 = 10.5 seconds, just past the
    // cooldown of 10, so the second opens a window again. The third opens none, and 60 - 10 - 20
    // leaves 30.
    for (const bool opens : {true, true, false}) {
        Hero().Health = 60;
        EXPECT_EQ(HitHero(10), 10);
        EXPECT_FLOAT_EQ(Attack(), opens ? 1.5f : 1);
        Wait(1);
        HitHero(20);
        EXPECT_EQ(Hero().Health, opens ? 60 : 30);
        Wait(4);
        EXPECT_EQ(HitHero(1), 1);
        EXPECT_FLOAT_EQ(Attack(), 1) << "the window is over, and the cooldown is not";
        Wait(5.5f);
    }
}

TEST_F(AttributeTest, PhoenixSpeedsTheBattleUpUntilOneHit) {
    Own(AO5_GameSpeedUp, "2 / 0.1 / 0.05 / 3");
    // Twelve seconds would hold six steps of 2 seconds, but the gains stop at three: 3 * 0.05 for
    // the speed and 3 * 0.1 for attack.
    Wait(12);
    EXPECT_FLOAT_EQ(Time::Scale(), 1.15f);
    EXPECT_FLOAT_EQ(Attack(), 1.3f);
    HitHero(1);
    Wait(1.5f);
    // Three seconds pass after the first hit, more than one step needs, but this second hit
    // restarts the wait, so no new gain may show.
    HitHero(1);
    Wait(1.5f);
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    EXPECT_FLOAT_EQ(Attack(), 1);
}

TEST_F(AttributeTest, BerserkGoesByTheHealthThatAHitOrHealLeaves) {
    Own(AO5_RageV2, "0.3 / 0.5");
    HitHero(140);
    EXPECT_EQ(Attack(), 1);
    // Both hits leave the hero under 60, which is 0.3 of 200, and still the bonus of 0.5 comes
    // just once. Healing from 50 to 80 lifts him over that limit and takes it away.
    HitHero(5);
    HitHero(5);
    Wait(1);
    EXPECT_EQ(Attack(), 1.5f);
    EXPECT_EQ(Hero().entitySprite->outline.a, 1);
    Hero().Restore(30);
    Wait(1);
    EXPECT_EQ(Attack(), 1);
    EXPECT_EQ(Hero().entitySprite->outline.a, 0);
}

TEST_F(AttributeTest, RegenerationKeepsItsPaceWhateverTheCooldownBonus) {
    Hero().Health = 100;
    Hero().cooldownMultiply = 0.1f;
    Own(AD2_Regeneration, "0.01 / 2").Timer = 0;
    // Heals of 2, which is 1 percent of 200, come at about 0, 2 and 4 seconds. With the bonus
    // applied the pace would be 0.2 seconds.
    Wait(4.5f);
    EXPECT_EQ(Hero().Health, 106);
}

TEST_F(AttributeTest, MeditationWaitsForQuiet) {
    Own(AD3_RegenerationV2, "3 / 0.05");
    HitHero(100);
    Wait(2);
    // Healing breaks the quiet as well: the hit is 4.9 seconds old at the first check, yet nothing
    // has come. Counted from here, the heals of 10 arrive after 3 and 6 seconds.
    Hero().Restore(1);
    Wait(2.9f);
    EXPECT_EQ(Hero().Health, 101);
    Wait(4);
    EXPECT_EQ(Hero().Health, 121);
}

TEST_F(AttributeTest, GiantHealsSteadilyAfterAQuietSpellAndFullyByFood) {
    Own(AD5_TankerV2, "0 / 0 / 4.5 / 0.02 / 1");
    HitHero(180);
    Wait(4.4f);
    EXPECT_EQ(Hero().Health, 20);
    // The quiet spell of 4.5 seconds ends just after the first check, and three heals of 4 fit
    // into the rest: 20 + 12 = 32.
    Wait(3);
    EXPECT_EQ(Hero().Health, 32);
    Battle().Heal();
    EXPECT_EQ(Hero().Health, 200);
}

TEST_F(AttributeTest, TheShieldReturnsOneCooldownAfterItBreaks) {
    Own(AD3_Shield, "0.1 / 30 / 3");
    Wait(3.3f);
    // The shield holds 20, a tenth of 200. This hit leaves 5, so 10 of the next one get through
    // and it breaks. The hit taken 2.8 seconds later must not restart the cooldown of 3.
    EXPECT_EQ(HitHero(15), 0);
    EXPECT_EQ(HitHero(15), 10);
    Wait(2.8f);
    EXPECT_EQ(HitHero(15), 15);
    Wait(0.4f);
    EXPECT_EQ(HitHero(15), 0);
}

TEST_F(AttributeTest, TheBossShieldAbsorbsItsLastHitWholeThoughOthersWatch) {
    Own(AD5_ShieldV2, "0.5 / 30");
    Hero().AddStageEffect({EffectID::Grievous});
    Battle().OnBossSpawned.Invoke(sandbox.Spawn(kOoze, kAfar));
    EXPECT_EQ(HitHero(60), 0);
    // The shield starts at 100, half of 200, and has 40 left here. It still swallows all 500
    // before it is gone, so the 60 after that land in full.
    EXPECT_EQ(HitHero(500), 0);
    Wait(2);
    EXPECT_EQ(Hero().Health, 200);
    EXPECT_EQ(HitHero(60), 60);
}

TEST_F(AttributeTest, TheBarrierStopsAllBulletsButThoseOfBosses) {
    constexpr int kSeedSpitter = 1006;
    Battle().AddSkill(AD5_MissProjectile);
    // The boss has to come last: its bullets lower the hero's health, which is not restored
    // between the two.
    for (const int shooter : {kSeedSpitter, kBoss}) {
        Enemy& enemy = sandbox.Meet(shooter);
        enemy.MoveSpeed = 0;
        enemy.Damage = 5;
        float nearest = 99;
        for (int frame = 0; frame < 600; ++frame, Step())
            for (const auto& bullet : Battle().Self().GetAllInChildren<enemy_skills::EnemyProjectile>())
                if (bullet->IsLive()) nearest = std::min(nearest, Length(bullet->Position()));
        // A bullet must have come close, or an unhurt hero would prove nothing. If none was ever
        // live, the starting value of 99 fails here.
        EXPECT_LT(nearest, 2.5f);
        EXPECT_EQ(Hero().Health < 200, shooter == kBoss);
    }
}

TEST_F(AttributeTest, MagneticIgnoresOneHitPerLockout) {
    Own(AU3_IgnoreDamage, "1 / 2");
    EXPECT_EQ(HitHero(10), 0);
    EXPECT_EQ(HitHero(10), 10);
    Wait(2.1f);
    EXPECT_EQ(HitHero(10), 0);
}

TEST_F(AttributeTest, RerollsAreRefilledNotAdded) {
    Own(AU3_Reroll, "2 / 5");
    --Battle().rerollCount;
    LevelUp(4);
    // Four level-ups are one short of the five that column 1 asks for. The fifth brings the count
    // back to 2, where adding would give 3.
    EXPECT_EQ(Battle().rerollCount, 1);
    LevelUp();
    EXPECT_EQ(Battle().rerollCount, 2);
}

TEST_F(AttributeTest, EachSpeedBallHealsButTheirSpeedDoesNotAddUp) {
    Own(AU5_SpeedBall, "0.3 / 0.05 / 0.05 / 4 / 60 / 2.5 / 3").Timer = 0;
    Hero().Health = 100;
    const auto balls = Pickups("SpeedBall");
    ASSERT_EQ(balls.size(), 3u);
    for (const auto& ball : balls) Battle().GetItem(*ball);
    Wait(2);
    // Three heals of 10 add up, but three boosts of 0.3 count as one, or the speed would be 1.9.
    EXPECT_EQ(Hero().Health, 130);
    EXPECT_FLOAT_EQ(Hero().moveSpeedMultiply, 1.3f);
    EXPECT_TRUE(Hero().trailRenderer->emitting);
    Wait(4.5f);
    EXPECT_FLOAT_EQ(Hero().moveSpeedMultiply, 1);
    EXPECT_FALSE(Hero().trailRenderer->emitting);
}

TEST_F(AttributeTest, TheGhostRisesOnceFastAndHarmlessAndTimeRunsOn) {
    Own(AU5_Revival, "0.5 / 3 / 1 / 1");
    Enemy& enemy = sandbox.Spawn(kOoze, kAfar);
    ASSERT_TRUE(SurvivesALethalHit());
    Wait(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Hero().Health, 200);
    EXPECT_FLOAT_EQ(Hero().moveSpeedMultiply, 1.5f);
    EXPECT_EQ(Strike(enemy, 10), 0);

    Wait(4);
    EXPECT_FLOAT_EQ(Hero().moveSpeedMultiply, 1);
    EXPECT_EQ(Strike(enemy, 10), 10);
    EXPECT_FALSE(SurvivesALethalHit());
}

TEST_F(AttributeTest, ABoostThatEndsDuringADeathDoesNotOutliveIt) {
    Own(AU5_Revival, "0.5 / 3 / 0.1 / 2");
    Own(AU5_SpeedBall, "0.3 / 0 / 0 / 0.2 / 60 / 1 / 3").Timer = 0;
    HitHero(1);
    Battle().GetItem(*Pickups("SpeedBall").at(0));
    // The boost does not start with the pickup itself, so the test waits for it. It then has 0.2
    // seconds to run and ends while the hero is dying; he must come back neither fast nor slowed.
    WaitUntil([] { return Hero().moveSpeedMultiply > 1; }, "the boost");
    ASSERT_TRUE(SurvivesALethalHit());
    Wait(4);
    EXPECT_FLOAT_EQ(Hero().moveSpeedMultiply, 1);
}

}  // namespace
}  // namespace ww::skills
