/*
 * Drives skills and status effects in the sandbox battle: a test gives the hero a skill or puts an
 * effect on a body, lets game time pass with Wait, and compares health, multipliers or bookings.
 * Several expected values are worked out from the skill's own sheet row, others are fixed numbers
 * that have to follow a change of balance. The waits sit deliberately just before or after the
 * moment at which something happens, so their lengths and order matter.
 */
#include "battle/stats/stats_manager.h"
#include "skills/aliment/aliments.h"
#include "support/battle_test.h"

namespace ww::skills {
namespace {

using enum SkillID;
using SkillTest = SandboxTest;

TEST_F(SkillTest, AnActiveEvolvesOnlyWithItsPartnerAndNeverBeyond) {
    // Both stand at level 5 and neither may be offered: the Kunai lacks its partner, and the
    // damage passive is not that partner.
    SkillBase& kunai = sandbox.Give(IA_Kunai, 5);
    SkillBase& damage = sandbox.Give(IP_Damage, 5);
    EXPECT_TRUE(Hero().UpgradeableSkills().empty());

    // The partner makes the Kunai eligible to evolve and can itself still gain levels, so both are
    // listed, in this order.
    SkillBase& partner = sandbox.Give(IP_Cooldown);
    EXPECT_EQ(Hero().UpgradeableSkills(), (SkillList{&kunai, &partner}));
    EXPECT_FALSE(damage.IsEvolutionPart({&kunai}));

    // A request for 9 has to stop at 6, the evolved level.
    kunai.SetSkillLevel(9);
    EXPECT_EQ(kunai.level, 6);
    EXPECT_EQ(Hero().skillSlot->CurrentState(), "101E");
}

TEST_F(SkillTest, AnActiveThatEquipmentStartsEvolvedIsSetUpAsOneThatEvolved) {
    // Both skills enter at the evolved level without passing through the lower ones; the Katana
    // asks for one level more and must be held to the same limit.
    SkillBase& kunai = Battle().SetSkill(IA_Kunai, SkillBase::kEvolvedLevel, false);
    SkillBase& katana = Battle().SetSkill(IA_Katana, SkillBase::kEvolvedLevel + 1, false);
    EXPECT_EQ(kunai.level, SkillBase::kEvolvedLevel);
    EXPECT_EQ(katana.level, SkillBase::kEvolvedLevel);
    EXPECT_FALSE(kunai.useSkillCooldown) << "an evolved Kunai throws without a break, and leaves the gauge alone";
    EXPECT_EQ(Hero().skillSlot->CurrentState(), "105E");
}

TEST_F(SkillTest, OnlyTheBlowThatEmptiesABodyIsBookedAsAKill) {
    SkillBase& kunai = sandbox.Give(IA_Kunai);
    Enemy& enemy = sandbox.Spawn(1000, {0, 9}, {.health = 30});
    // Only the 30 health the body still had is booked, not the 100 dealt. The second blow may add
    // neither damage nor a kill.
    kunai.Strike(enemy, {.damage = 100});
    // Another id, so that no lockout refuses it: the body is already empty.
    kunai.Strike(enemy, {.damage = 100, .damageID = 999});
    const auto& kills = Battle().statsManager->Kills();
    // The search compares the skill member of each entry. The assertion on the result must come
    // before entry is dereferenced.
    const auto entry = std::ranges::find(kills, Ref<SkillBase>(&kunai), &StatsManager::StatsData::skill);
    ASSERT_NE(entry, kills.end());
    EXPECT_EQ(entry->value, 1);
    EXPECT_EQ(Sandbox::Booked(kunai), 30);
}

/// What the skills take for granted of the shipped sheets: past these limits a battle stalls or a level is worth less.
TEST_F(SkillTest, TheShippedSheetsKeepWithinWhatTheSkillsNeed) {
    // Collects one column, counted from 0, over all rows of a skill. The size check is an EXPECT
    // because a fatal ASSERT cannot be used in a lambda that returns a value.
    const auto each = [](SkillID id, size_t column) {
        std::vector<float> levels;
        for (const auto& row : SkillData::GetSkillValues(id)) levels.push_back(row.at(column));
        EXPECT_EQ(levels.size(), 6u) << ToString(id);
        return levels;
    };
    using testing::Each;
    EXPECT_THAT(each(IA_Defender, 4), Each(testing::Ge(1))) << "drones";
    EXPECT_THAT(each(IA_PulseBomb, 5), Each(testing::Ge(2))) << "pulses, of which one is lost";
    EXPECT_THAT(each(IA_IceBall, 7), Each(testing::Lt(10))) << "the life of an ice ball";
    const std::vector<float> bee = each(IA_BeeGrenade, 0);
    // Index 5 is the sixth row, that of the evolved level, and index 4 the last one before it.
    EXPECT_GT(bee.at(5), bee.at(4)) << "the evolved bee's scald deals nothing, so its row must gain";

    const auto value = [](SkillID id, size_t column) { return SkillData::GetSkillValues(id).at(0).at(column); };
    // A death while the ghost still rises would hang the battle.
    EXPECT_GE(value(AU5_Revival, 1), 2);
    EXPECT_GT(value(AO5_GameSpeedUp, 0), 1);
    EXPECT_FLOAT_EQ(value(AU5_Treasure, 0) + value(AU5_Treasure, 1) + value(AU5_Treasure, 2), 1);
}

TEST_F(SkillTest, EachStatPassiveAddsAStepPerLevelAndGivesItAllBack) {
    const struct {
        SkillID id;
        std::function<float()> stat;
        // The cooldown passive lowers its stat, hence its -1.
        float sign = 1;
    } cases[] = {{IP_Magnet, [] { return Battle().ItemRange(); }},
                 {IP_Defense, [] { return Hero().Defense(); }},
                 {IP_Damage, [] { return Hero().damageGlobalMultiply; }},
                 {IP_Cooldown, [] { return Hero().cooldownMultiply; }, -1},
                 {IP_Exp, [] { return Hero().expMultiply; }},
                 {IP_Health, [] { return Hero().healthMultiply; }},
                 {IP_Range, [] { return Hero().rangeMultiply; }},
                 {IP_Speed, [] { return Hero().moveSpeedMultiply; }},
                 {IP_Shotspeed, [] { return Hero().shotSpeedMultiply; }},
                 {IP_Duration, [] { return Hero().durationMultiply; }},
                 {IP_Gold, [] { return Hero().goldMultiply; }}};
    for (const auto& [id, stat, sign] : cases) {
        SCOPED_TRACE(ToString(id));
        const float before = stat();
        // The multiplier is 1 while the bonus is added and 2 when it is taken back. A skill that
        // recalculated its bonus on removal would subtract twice what it gave, and the stat would
        // miss its starting value.
        Hero().passiveMultiply = 1;
        SkillBase& skill = sandbox.Give(id, 4);
        // With 0.1 in the row, level 4 has to move the stat by 0.3, or by -0.3 for the cooldown.
        EXPECT_NEAR(stat() - before, sign * 3 * skill.Row()[0], 1e-5f);
        Hero().passiveMultiply = 2;
        skill.DestroySkill();
        EXPECT_NEAR(stat(), before, 1e-5f);
    }
}

TEST_F(SkillTest, RegenerationHealsAtOnceAndThenEveryFiveUnpausedSeconds) {
    Hero().Health = 100;
    // A tenth of the cooldown would bring further heals within the first 4.8 seconds if
    // regeneration obeyed it; only one is expected.
    Hero().cooldownMultiply = 0.1f;
    // Adding 0.5 before floor rounds to the nearest whole number: 0.01 in the row gives 0.01 * 2 *
    // 200 = 4 health.
    const float step = std::floor(sandbox.Give(IP_Regeneration, 3).Row()[0] * 2 * 200 + 0.5f);
    Wait(4.8f);
    Battle().SetIsPause(true);
    // These two seconds would carry the timer past 5 if a pause counted. After resuming, 4.8 + 0.5
    // = 5.3 unpaused seconds bring the second heal.
    Wait(2);
    EXPECT_EQ(Hero().Health, 100 + step);
    Battle().SetIsPause(false);
    Wait(0.5f);
    EXPECT_EQ(Hero().Health, 100 + 2 * step);
}

TEST_F(SkillTest, TheSpecialPicksCanBeTakenAgainAndAgain) {
    Hero().Health = 10;
    Hero().goldMultiply = 2;
    for (int i = 0; i < 2; ++i) {
        sandbox.Give(OD_Heal);
        sandbox.Give(OD_Gold);
    }
    // Each heal is worth about 60, and each gold pick 400 with the multiplier set above.
    EXPECT_NEAR(Hero().Health, 10 + 2 * 60, 2);
    EXPECT_EQ(Hero().Gold, 2 * 100 * 2 * 2);
    EXPECT_TRUE(Hero().PassiveSkills.Empty());
}

TEST_F(SkillTest, KunaiSpreadsAVolleyOverTheNearestUnlessAnEliteIsInView) {
    // The distances are 3, 4 and 5, so the volley has to hit the first two and leave the third
    // whole.
    const EnemyList monsters{&sandbox.Summon(1000, {3, 0}), &sandbox.Summon(1000, {-4, 0}),
                             &sandbox.Summon(1000, {0, -5})};
    sandbox.WaitForSpawns();
    SkillBase& kunai = sandbox.Give(IA_Kunai, 3);
    // Rows count from 0, so Row(2) belongs to level 3.
    const float knife = std::floor(50 * kunai.Row(2)[0]);
    Wait(0.7f);
    EXPECT_NEAR(Sandbox::kSturdy - monsters[0]->Health, knife, 1);
    EXPECT_NEAR(Sandbox::kSturdy - monsters[1]->Health, knife, 1);
    EXPECT_EQ(monsters[2]->Health, Sandbox::kSturdy);

    Enemy& elite = sandbox.Spawn(1010, {0, 7});
    // Knives thrown before the elite appeared can still land in this time; only then is the
    // monster's health taken as the mark that must not change.
    Wait(0.5f);
    const float spared = monsters[0]->Health;
    Wait(2);
    EXPECT_LT(elite.Health, Sandbox::kSturdy - knife);
    EXPECT_EQ(monsters[0]->Health, spared);
}

TEST_F(SkillTest, ALegendaryKnifePassesThroughTwoBodies) {
    EnemyList row;
    for (const float y : {2.f, 4.f, 6.f, 8.f}) row.emplace_back(&sandbox.Spawn(1000, {0, y}));
    sandbox.Give(IA_Kunai).specialAttack = true;
    Wait(0.7f);
    // The comparison with < binds tighter than ==, so this asks whether being hurt matches being
    // among the first three. The knife passes two bodies and ends in the third.
    for (size_t i = 0; i < row.size(); ++i) EXPECT_EQ(row[i]->Health < Sandbox::kSturdy, i < 3) << i;
}

TEST_F(SkillTest, SlowAndColdAddUpAndASecondColdOnlyRestartsTheFirst) {
    Enemy& enemy = sandbox.Spawn(1000, {0, 6});
    AlimentBase::AddAliment<Slow>(enemy, -1, 1, 1);
    AlimentBase::AddAliment<Cold>(enemy, -1, 1, 2);
    Wait(0.7f);
    // The second Cold asks for 9 seconds but only restarts the first one's single second, at 0.7.
    // It therefore ends at 1.7, while Slow ends at 1.
    AlimentBase::AddAliment<Cold>(enemy, -1, 9, 5);
    // Slow takes 0.1 and Cold 0.2, which are added: 1 - 0.3 = 0.7, where multiplying would give
    // 0.72. At 1.5 seconds only Cold is left, and at 2.3 neither.
    EXPECT_NEAR(enemy.moveSpeedMultiply, 0.7f, 1e-5f);
    Wait(0.8f);
    EXPECT_NEAR(enemy.moveSpeedMultiply, 0.8f, 1e-5f);
    Wait(0.8f);
    EXPECT_NEAR(enemy.moveSpeedMultiply, 1, 1e-5f);
    EXPECT_TRUE(enemy.Aliments.Empty());
}

TEST_F(SkillTest, ScaldIsCappedByTheHerosDamage) {
    Enemy &small = sandbox.Spawn(1000, {0, 6}, {.health = 1000}), &large = sandbox.Spawn(1000, {0, -6});
    for (Enemy* enemy : {&small, &large}) AlimentBase::AddAliment<Scald>(*enemy, 0.5f, 0.7f, 1);
    Wait(1.5f);
    EXPECT_EQ(small.Health, 1000 - 20);
    EXPECT_EQ(large.Health, Sandbox::kSturdy - 100);
}

TEST_F(SkillTest, AShieldAbsorbsUntilItBreaksAndPassesOnTheRest) {
    Enemy& enemy = sandbox.Spawn(1000, {0, 6});
    Hero().ResetStat(1000, 50, 5.5f);
    int breaks = 0;
    AlimentBase::AddAliment<AlimentShield>(Hero(), -1, 10, 30)->OnShieldBreak.Subscribe(&Hero(), [&] { ++breaks; });
    // The shield takes 100, 150 and the first 50 of the 80, 300 in all. The other 30 pass through,
    // and the last hit lands whole without a second break. The order of the hits matters.
    const std::pair<float, float> hits[] = {{100, 0}, {150, 0}, {80, 30}, {5, 5}};
    for (const auto& [amount, passed] : hits)
        EXPECT_NEAR(Hero().Damaged({.damage = amount, .damager = &enemy, .delay = 0}), passed, 0.01f);
    EXPECT_EQ(breaks, 1);
}

// Gives each effect the same plain function signature, so that a table of function pointers can
// hold them.
template <class T>
void Apply(EntityBase& body, float duration) {
    AlimentBase::AddAliment<T>(body, 0.25f, duration, 1);
}

TEST_F(SkillTest, EffectsRunOutOnBodiesThatPushIntoTheArenasEdgeOrTheBossFence) {
    Battle().masterRect = {{{-3, 0}, {3, 0}}};
    Battle().clampRect = {{{-10, -4}, {10, 4}}};
    Enemy& enemy = sandbox.Spawn(1000, {0, 3.5f}, {.health = Sandbox::kSturdy, .moveSpeed = 2});
    enemy.forceOverrideVel = true;
    enemy.overrideVel = kUp;
    Hero().SetPosition({-2.5f, 0});
    // The key stays down through the whole loop, so the hero keeps pressing against x = -3 while
    // the enemy presses against y = 4. The assertions below prove that both have arrived before
    // any effect is tried.
    HoldKey(Key::Left, true);
    Wait(1);
    ASSERT_NEAR(Hero().Position().x, -3, 0.11f);
    ASSERT_NEAR(enemy.Position().y, 4, 0.11f);

    const struct {
        AlimentID id;
        void (*apply)(EntityBase&, float);
    } effects[] = {{AlimentID::Haste, Apply<Haste>},
                   {AlimentID::Slow, Apply<Slow>},
                   {AlimentID::Scald, Apply<Scald>},
                   {AlimentID::Shield, Apply<AlimentShield>}};
    for (const auto& [id, apply] : effects) {
        // The casts give both pointers one type, without which the braced list cannot be deduced.
        for (EntityBase* body : {static_cast<EntityBase*>(&Hero()), static_cast<EntityBase*>(&enemy)}) {
            apply(*body, 1);
            ASSERT_TRUE(body->Aliments.Contains(id)) << ToString(id);
        }
        Wait(1.5f);
        EXPECT_FALSE(Hero().Aliments.Contains(id)) << ToString(id);
        EXPECT_FALSE(enemy.Aliments.Contains(id)) << ToString(id);
    }
    HoldKey(Key::Left, false);
    EXPECT_NEAR(Hero().moveSpeedMultiply, 1, 1e-5f);
    EXPECT_NEAR(enemy.moveSpeedMultiply, 1, 1e-5f);
}

TEST_F(SkillTest, EffectsHoldWhileTheBattleIsPausedOrABodyIsKnockedBackAndStepOnceMoreOnADyingBody) {
    const struct {
        const char* name;
        void (*hold)(Enemy&);
        // How many ticks of enemyDelay the effect may still lose after the hold begins.
        int steps;
    } holds[] = {{"paused", [](Enemy&) { Battle().SetIsPause(true); }, 0},
                 {"knocked back",
                  [](Enemy& enemy) {
                      enemy.SetOnceVelocity({10, 0});
                  },
                  0},
                 {"dying", [](Enemy& enemy) { enemy.InstantKill(&Hero()); }, 1}};
    for (const auto& [name, hold, steps] : holds) {
        Enemy& enemy = sandbox.Spawn(1000, {0, 6});
        const auto slow = AlimentBase::AddAliment<Slow>(enemy, -1, 5, 1);
        hold(enemy);
        Wait(1);
        EXPECT_FLOAT_EQ(slow->RemainDuration, 5 - static_cast<float>(steps) * Battle().enemyDelay) << name;
        // Resumes before the next case, which would otherwise run in a paused battle and prove
        // nothing about its own hold.
        Battle().SetIsPause(false);
        enemy.Self().SetActive(false);
    }
}

}  // namespace
}  // namespace ww::skills
