// The weapons that work on the ground round the hero rather than by being aimed.
#include "battle/stats/stats_manager.h"
#include "enemy_skills/shared/gun.h"
#include "skills/base/player_skill_object.h"
#include "support/weapon_test.h"

namespace ww::skills {
namespace {

using enum SkillID;
using SpellTest = WeaponTest;

TEST_F(SpellTest, TheSwordsSweepEveryDirectionAndTakeTheirAfterimagesBack) {
    EnemyList ring;
    // Twelve enemies stand all round, from 10 to 340 degrees, so a gap in the sweep would leave
    // one of them unhurt.
    for (float angle = 10; angle < 360; angle += 30) ring.emplace_back(&Post(Direction(angle) * 2.6f));
    const Enemy& far = Post({0, 5});
    // The afterimages hang under the battle and not under the weapon, so they would outlive it
    // unless it took them back. The count is taken once the enemies are out and before the weapon
    // is given, so only the weapon can change it.
    const int loose = Battle().Self().ChildCount();

    SkillBase& slash = Give(IA_Slash, 3, {{1, 9}, {3, 1}});
    Wait(1);
    for (const auto& enemy : ring) EXPECT_GT(Lost(*enemy), 0) << Heading(enemy->Position());
    EXPECT_EQ(Lost(far), 0);
    EXPECT_EQ(Battle().Self().ChildCount(), loose + 2 * 6);
    slash.DestroySkill();
    EXPECT_EQ(Battle().Self().ChildCount(), loose);
}

TEST_F(SpellTest, EvolvedCutsFallUprightToEitherSideInTurn) {
    const SkillBase& slash = Give(IA_Slash, 6);
    std::vector<Ref<Component>> cuts;
    // The distance grows by 1.5 with each cut while the side alternates.
    for (const float x : {0.f, -1.5f, 3.f, -4.5f, 6.f}) {
        // A cut is new if it has not been noted before. The newest object out is compared with all
        // those seen so far, so the same cut is not measured twice.
        WaitUntil([&] { return !Out(slash).empty() && std::ranges::count(cuts, Out(slash).back()) == 0; }, "a cut");
        const Object& cut = cuts.emplace_back(Out(slash).back())->Self();
        EXPECT_FLOAT_EQ(cut.Position().x, x);
        EXPECT_NEAR(cut.Rotation(), 90, 10);
    }
}

TEST_F(SpellTest, AVolleyHasNoMoreMinesThanDirectionsAndTheyGoOffByThemselves) {
    const SkillBase& trap = Give(IA_Trap, 3, {{1, 20}, {2, 1}, {3, 15}, {4, 0.05f}, {5, 2}});
    Wait(1.5f);
    // The row asks for 15 mines, but only 11 can be laid.
    ASSERT_EQ(Out(trap).size(), 11u);
    // A mine lies between 3 and 5 from the hero; the extra thousandth allows for rounding.
    for (const auto& mine : Out(trap)) EXPECT_NEAR(Length(mine->Position()), 4, 1.001f);
    // Five lie to the right and four to the left, so the other two of the eleven are straight
    // above or below.
    EXPECT_EQ(std::ranges::count_if(Out(trap), [](const auto& mine) { return mine->Position().x > 0.1f; }), 5);
    EXPECT_EQ(std::ranges::count_if(Out(trap), [](const auto& mine) { return mine->Position().x < -0.1f; }), 4);
    Wait(2.2f);
    EXPECT_TRUE(Out(trap).empty());
}

TEST_F(SpellTest, AMineWaitsForABodyAndHurtsItOnceAfterItsBeep) {
    Enemy& victim = Post({20, 0});
    // The last value is 20 here, against 2 in the volley whose mines went off by themselves, so
    // within this test only a body can set the mine off.
    const SkillBase& trap = Give(IA_Trap, 3, {{0, 2}, {1, 20}, {3, 1}, {5, 20}});
    Wait(2);
    victim.SetPosition(Out(trap).at(0)->Position() + kRight);
    // The body is in reach by now, but the mine is still beeping, so nothing may be lost yet.
    Wait(0.2f);
    EXPECT_EQ(Lost(victim), 0);
    Wait(1);
    EXPECT_EQ(Lost(victim), 100);
    EXPECT_TRUE(Out(trap).empty());
}

TEST_F(SpellTest, ATentacleStrikesOnceWhoeverIsStillInReach) {
    Enemy& stays = Post({4, 0});
    Enemy& leaves = Post({4, 0.9f});
    Give(IA_Kraken, 3, {{0, 2}, {1, 20}, {3, 1}});
    // Both are in reach when the tentacle appears. One leaves before the blow, which shows that
    // victims are picked at the strike and not at the start.
    Wait(0.2f);
    leaves.SetPosition({-4, 0});
    Wait(2);
    EXPECT_EQ(Lost(stays), 100);
    EXPECT_EQ(Lost(leaves), 0);
}

TEST_F(SpellTest, TheEvolvedKrakenSwallowsMonstersButOnlyStrikesElites) {
    const Enemy& monster = Post({4, 0});
    const Enemy& elite = Post({4, 1.3f}, kElite);
    const SkillBase& kraken = Give(IA_Kraken, 6, {{0, 2}, {1, 20}, {3, 2}});
    Wait(2);
    EXPECT_EQ(monster.Health, 0);
    EXPECT_EQ(Lost(elite), 3 * 100);
    // A swallowed monster is booked with all the health it had, next to the three blows on the
    // elite.
    EXPECT_EQ(Sandbox::Booked(kraken), Lost(monster) + Lost(elite));
    // The one kill belongs to this weapon, and every other entry in the table must stay at 0.
    for (const auto& [skill, kills] : Battle().statsManager->Kills()) EXPECT_EQ(kills, skill == &kraken ? 1 : 0);
}

TEST_F(SpellTest, WavesRollDownTheScreenAndShareOneLockout) {
    const Enemy& enemy = Post({0, 2});
    const SkillBase& tsunami = Give(IA_Tsunami, 3, {{0, 1}, {1, 20}, {2, 11.5f}, {3, 0.1f}, {4, 5}});
    Wait(1.5f);
    // The 11.5 in the row comes out as twelve whole waves.
    ASSERT_EQ(Out(tsunami).size(), 12u);
    const Vec2 before = Out(tsunami)[0]->Position();
    Wait(2.5f);
    const Vec2 view = Battle().camera->View().Size();
    // The path follows the shape of the screen: a view 10 wide and 20 high would give (7, -20),
    // about 71 degrees below the horizontal.
    EXPECT_NEAR(Heading(Out(tsunami)[0]->Position() - before), Heading({0.7f * view.x, -view.y}), 0.1f);
    // Twelve waves are out, yet the enemy is hurt once. Were the lockout kept by each wave, every
    // one that passed could hurt him again.
    EXPECT_EQ(Lost(enemy), 50);
}

TEST_F(SpellTest, TheFloodHurtsAndChillsOnlyTheScreenAndComesBackToTheHero) {
    const Enemy& seen = sandbox.Spawn(kMonster, {5, 8});
    const Enemy& unseen = Post({12, 0});
    const SkillBase& tsunami = Give(IA_Tsunami, 6, {{0, 3}});
    Wait(0.9f);
    // During the flood the weapon is taken off the hero, so his moves do not drag it along.
    // Afterwards it must be at his new position, and the chill must be lifted.
    EXPECT_FALSE(tsunami.Self().IsWithin(Hero().Self()));
    EXPECT_EQ(Lost(seen), 150);
    EXPECT_FLOAT_EQ(seen.moveSpeedMultiply, 0.8f);
    EXPECT_EQ(Lost(unseen), 0);
    EXPECT_TRUE(unseen.Aliments.Empty());

    Hero().SetPosition({1, 1});
    Wait(2);
    EXPECT_EQ(tsunami.Position(), Hero().Position());
    EXPECT_FLOAT_EQ(seen.moveSpeedMultiply, 1);
}

TEST_F(SpellTest, BombsLandEvenlyAndOnlyEvolvedCirclesGrowAndKeepTheirFirstPulse) {
    Enemy& victim = Post({20, 0});
    SkillBase& bombs = Give(IA_PulseBomb, 3, {{0, 1}, {1, 20}, {2, 4}, {3, 0}, {4, 1}, {5, 4}, {6, 5}});
    const Ref<ObjectPool> pool = bombs.Self().Child("Circles").Get<ObjectPool>();

    // An evolved circle grows by an eighth between pulses. Four pulses have three gaps, so its
    // scale ends at 2 * 1.125 * 1.125 * 1.125, about 2.85; at level 3 it stays 2.
    for (const auto& [level, pulses, growth] : {std::tuple{3, 3, 1.f}, {6, 4, 1.125f * 1.125f * 1.125f}}) {
        SCOPED_TRACE(level);
        bombs.SetSkillLevel(level);
        WaitUntil([&] { return pool->PooledObjectCount() == 4; }, "four circles");
        const auto circles = pool->GetActiveObjects<Component>();
        // The direction of the first circle is not fixed, so the others are measured from it, a
        // quarter turn apart and 5 from the middle.
        for (int i = 0; i < 4; ++i)
            EXPECT_LT(Distance(circles[i]->Position(), Rotated(Normalized(circles[0]->Position()) * 5.f, 90.f * i)),
                      0.01f);

        // The victim is healed so that the second round counts from zero: 150 for three pulses,
        // then 200 for four.
        victim.Health = victim.MaxHealth;
        victim.SetPosition(circles[0]->Position());
        WaitUntil([&] { return pool->PooledObjectCount() == 0; }, "the last pulse");
        EXPECT_EQ(Lost(victim), 50 * pulses);
        // The circle is back in its pool by now but still has the scale of its last pulse.
        EXPECT_NEAR(circles[0]->Self().Scale().x, 2 * growth, 1e-3f);
    }
}

TEST_F(SpellTest, DronesCircleClockwiseAndRestUnlessEvolved) {
    Hero().rangeMultiply = 2;
    SkillBase& defender = Give(IA_Defender, 3, {{1, 5}, {2, 1}, {3, 1}, {4, 4}});
    Wait(0.53f);
    const auto drones = Out(defender);
    ASSERT_EQ(drones.size(), 4u);
    // The drones are expected at -90, -180, -270 and -360 degrees on a circle of radius 3. The
    // margin allows for their motion.
    for (int i = 0; i < 4; ++i) EXPECT_LT(Distance(drones[i]->Position(), Direction(-90.f * (i + 1)) * 3.f), 0.3f);
    EXPECT_FLOAT_EQ(drones[0]->Self().Scale().x, 3);

    Wait(1);
    // The enemy is put on the circle only once the drones are resting, so nothing from their first
    // round can count.
    const Enemy& enemy = Post({3, 0});
    Wait(1);
    EXPECT_EQ(Lost(enemy), 0);
    defender.SetSkillLevel(6);
    Wait(3);
    // Two readings a second apart show that the evolved drones are still hurting, not merely that
    // they did so once.
    const float sofar = Lost(enemy);
    Wait(1);
    EXPECT_GT(Lost(enemy), sofar);
}

TEST_F(SpellTest, ADronesFadeDoesNotReachIntoItsNextUse) {
    SkillBase& defender = Give(IA_Defender, 3, {{2, 1}, {4, 10}});
    Wait(1.1f);
    // The upgrade starts a new use while the drones of the last one are fading. If that fade ran
    // on, it would switch off the colliders of the new use.
    defender.UpgradeSkill();
    Wait(0.5f);
    EXPECT_TRUE(defender.isRunning);
    for (const auto& drone : Out(defender)) EXPECT_TRUE(drone->Get<Collider>()->Enabled());
}

TEST_F(SpellTest, DronesWipeOutBulletsUnlessTheseIgnoreIt) {
    using namespace enemy_skills;
    const auto caster = Post({0, 30}, kElite).Self().GetInChildren<EnemySkillBase>();
    Gun gun(*caster, Prefab("enemy_skills/bullets:EnemyBullet"));
    for (const bool ignoreRemove : {false, true}) gun.At({3, 0}).Fire(kUp, {.ignoreRemove = ignoreRemove, .remain = 9});
    Give(IA_Defender, 6);
    Wait(1.5f);
    const auto left = ObjectMgr::Instance().GetPool("EnemyBullet").GetActiveObjects<Projectile>();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_TRUE(left[0]->IgnoreRemove);
}

TEST_F(SpellTest, TurretsDropOnTheRunAndAllFireTheWayTheHeroStops) {
    const SkillBase& factory = Give(IA_Factory, 3, {{1, 0.5f}, {3, 1.2f}});
    Wait(1.2f);
    // While the hero stands still, no turret may drop.
    EXPECT_TRUE(Out(factory).empty());

    HoldKey(Key::Up, true);
    WaitUntil([&] { return !Out(factory).empty(); }, "a turret");
    const Ref<Component> first = Out(factory)[0];
    const Vec2 dropped = first->Position();
    Wait(1.6f);
    // A turret that outlasts its time on the run is taken back without having fired, so it never
    // left its column.
    EXPECT_FALSE(first->IsLive());
    EXPECT_NEAR(first->Position().x, dropped.x, 0.01f);

    HoldKey(Key::Up, false);
    // A short press to the right is enough to change the facing. All three turrets dropped while
    // he ran upwards, yet they must fly to the right once he stops.
    HoldKey(Key::Right, true);
    Wait(0.05f);
    HoldKey(Key::Right, false);
    const auto turrets = Out(factory);
    ASSERT_EQ(turrets.size(), 3u);
    Wait(0.45f);
    for (const auto& turret : turrets) EXPECT_NEAR(turret->Position().x, 0, 0.01f);
    Wait(0.6f);
    for (const auto& turret : turrets) EXPECT_NEAR(turret->Position().x, 6, 0.5f);
}

TEST_F(SpellTest, AnEvolvedTurretStaysAndBurnsWhatLiesAhead) {
    const Enemy& ahead = Post({5, 0});
    const Enemy& behind = Post({-3, 0});
    // He has to be running for a turret to drop, and the direction in which he then stops is where
    // it burns.
    HoldKey(Key::Right, true);
    Step(3);
    const SkillBase& factory = Give(IA_Factory, 6, {{0, 1}, {1, 20}});
    Step(3);
    HoldKey(Key::Right, false);
    Wait(1.2f);
    EXPECT_LT(Length(Out(factory).at(0)->Position()), 1);
    Wait(1);
    EXPECT_EQ(Lost(ahead), 3 * 50);
    EXPECT_EQ(Lost(behind), 0);
    EXPECT_TRUE(Out(factory).empty());
}

TEST_F(SpellTest, SpiritsTakeTheirSlotsAndNoMoreThanThereAre) {
    SkillBase& spirit = Give(IA_Spirit, 3, {{2, 7}});
    Wait(1);
    ASSERT_EQ(Out(spirit).size(), 7u);
    // Seven spirits share the circle in whole degrees: 360 / 7 gives 51, so the last slot is at
    // 306. The circle's centre is 0.35 below the hero.
    EXPECT_LT(Distance(Out(spirit)[6]->Position(), Vec2{0, -0.35f} + Rotated({1.5f, 0}, 6 * 51)), 0.01f);
    // Twenty are asked for, but there are only eight slots.
    Give(IA_Spirit, 5, {{2, 20}});
    Wait(1.2f);
    EXPECT_EQ(Out(spirit).size(), 8u);
}

TEST_F(SpellTest, OneSpiritClaimsAnEnemyOnItsOwnSideAndComesBackAfterTheFullCooldown) {
    Hero().cooldownMultiply = 0.1f;
    // The enemy stands to the left while the single spirit's slot is on the right, so it is left
    // alone until it changes sides.
    Enemy& enemy = Post({-5, 0});
    SkillBase& spirit = Give(IA_Spirit, 3, {{0, 1}, {1, 2}, {2, 1}});
    Wait(2);
    EXPECT_EQ(Lost(enemy), 0);

    enemy.SetPosition({5, 0});
    WaitUntil([&] { return Out(spirit).empty(); }, "the attack");
    EXPECT_EQ(Lost(enemy), 100);
    // With the hero's multiplier a cooldown of 2 would be only 0.2. The slot is still empty after
    // two seconds, so the multiplier is not applied here.
    Wait(2);
    EXPECT_TRUE(Out(spirit).empty());
    Wait(0.3f);
    EXPECT_EQ(Out(spirit).size(), 1u);

    Give(IA_Spirit, 6, {{0, 1}, {1, 20}, {2, 8}});
    WaitUntil([&] { return Lost(enemy) > 100; }, "the evolved attack");
    Wait(0.6f);
    // The first 100 came from the plain spirit. The evolved one strikes three times and is still
    // out after the last blow, before its slot empties.
    EXPECT_EQ(Lost(enemy), 100 + 3 * 100);
    EXPECT_EQ(Out(spirit).size(), 8u);
    WaitUntil([&] { return Out(spirit).size() == 7; }, "one spirit to be spent", 0.2f);
}

/// The two weapons that have no id, and so no place in the battle's table.
class UnlistedSpellTest : public SpellTest {
protected:
    /// Starts one with this row at every level, or with no rows.
    static SkillBase& Start(std::string_view name, int level, const std::vector<float>& row) {
        // The copy is made inactive so that its rows are in place before the skill starts.
        SkillBase& skill = *Prefab(name).InstantiateInactive(&Hero().Self()).Get<SkillBase>();
        if (!row.empty()) skill.SetVariableSheet(SkillValues(SkillBase::kEvolvedLevel, row));
        skill.StartSkill(Hero(), level);
        return skill;
    }

    static constexpr const char *kRush = "skills/player_rush", *kRain = "skills/nuclear_rain:NuclearRain";
};

TEST_F(UnlistedSpellTest, NeitherStartsWithoutRows) {
    for (const char* name : {kRush, kRain}) {
        SkillBase& skill = Start(name, 1, {});
        // Without rows even an upgrade must neither start the skill nor raise its level.
        skill.UpgradeSkill();
        EXPECT_FALSE(skill.IsLive());
        EXPECT_EQ(skill.level, 1);
    }
}

TEST_F(UnlistedSpellTest, ARushPassesThroughBodiesAndAlwaysGivesTheHeroBackHisCollision) {
    const Enemy& enemy = Post({0, 2});
    SkillBase& rush = Start(kRush, 2, {2, 1, 1, 5, 2, 0.3f});
    Wait(0.8f);
    EXPECT_GT(Hero().Position().y, 4);
    EXPECT_EQ(Lost(enemy), 100);
    EXPECT_TRUE(Hero().UseCollision());

    // The skill is destroyed in the middle of a rush, while the hero's collision is off. Nothing
    // else would switch it on again.
    WaitUntil([] { return !Hero().UseCollision(); }, "the next rush");
    rush.DestroySkill();
    EXPECT_TRUE(Hero().UseCollision());
}

TEST_F(UnlistedSpellTest, RainCallsAtMostSevenCraftWhichRideOverTheHeroOnceEvolved) {
    const EnemyList crowd = sandbox.SpawnCrowd(20);
    SkillBase& rain = Start(kRain, 5, {1, 20, 2, 0.1f, 1, 10, 0.05f, 9});
    Wait(1);
    // The row asks for nine craft and gets seven.
    EXPECT_EQ(Out(rain).size(), 7u);
    Wait(2);
    EXPECT_TRUE(Out(rain).empty());
    EXPECT_FALSE(rain.isRunning);
    EXPECT_GT(Sandbox::Booked(rain), 0);

    rain.UpgradeSkill();
    Wait(0.8f);
    // The hero moves while the craft is out, so equal positions show that it follows him and did
    // not merely start above him.
    Hero().SetPosition({9, 0});
    EXPECT_EQ(Out(rain).at(0)->Position(), Hero().Position());
    rain.DestroySkill();
    // Destroying the skill during its use must also remove what it has put into the scene.
    EXPECT_FALSE(TryFind("Drop"));
}

}  // namespace
}  // namespace ww::skills
