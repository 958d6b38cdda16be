// The bosses that throw themselves about: darts, stampedes, leaps and charges.
#include "battle/item/item.h"
#include "enemy_skills/boss_rig.h"
#include "enemy_skills/objects/enemy_barrier.h"

namespace ww::enemy_skills {
namespace {

using testing::FloatNear;
using testing::IsEmpty;
using testing::Pointwise;
using testing::SizeIs;

constexpr int kBaron = 2011, kBloatfly = 2013, kAvalanche = 5012, kBull = 6012;
// The ram tests compare the hero's whole loss with this, so it stands for exactly one hit of a
// Rush or BossMove charge.
constexpr float kRam = 10 * Sandbox::kCarrierDamage;

using PlumTest = BossRig;

// The skill works in a cycle of three uses: two darts, each followed by ten bullets 36 degrees
// apart, then two rings of six. The second ring is turned 15 degrees from the first, so -170 in
// one is matched by -155 in the other.
TEST_F(PlumTest, DartsTwiceInASweepAndThenLetsTwoRingsBounce) {
    Meet(kBloatfly, "Plum");
    for (int dart = 0; dart < 2; ++dart) {
        StandAside();
        foe->SetPosition(Battle().finalRect().Centre());
        WaitForUse();
        EXPECT_THAT(foe->OnceVelocity(), IsNear(Normalized(Hero().Position() - foe->Position()) * 11.25f, 0.1f));
        Wait(0.65f);
        EXPECT_THAT(Headings(-18), Pointwise(FloatNear(0.01f), {-162, -126, -90, -54, -18, 18, 54, 90, 126, 162}));
    }

    // With his collision off, the hero can't use up spikes that the last count needs.
    Hero().SetUseCollision(false);
    // Speed left over from the second dart would carry the boss off the centre again.
    foe->SetOnceVelocity({});
    foe->SetPosition(Battle().finalRect().Centre());
    WaitForUse();
    Wait(0.4f);
    EXPECT_THAT(Headings(-10),
                Pointwise(FloatNear(0.01f), {-170, -110, -50, 10, 70, 130, -155, -95, -35, 25, 85, 145}));
    // Holding the timer keeps a further use from adding projectiles during the long wait, so the
    // ones counted come from the twelve just checked.
    skill->stopTimer = true;
    Wait(4);
    const auto bouncing = [](const auto& spike) { return Battle().finalRect().Contains(spike->Position()); };
    EXPECT_GE(std::ranges::count_if(All<EnemyProjectile>(), bouncing), 6);
}

// The third use is the one with the rings, and two rings of four make the eight objects that are
// out of the skill's own pool.
TEST_F(PlumTest, EasyModeHasRingsOfFour) {
    Arm(R"(<Plum id="skill" easyMode="true" pool="." bulletObject="enemy_skills/bullets:ThornBullet" skillCooldown="3"/>
           <ObjectPool prefab="enemy_skills/bullets:EnemyBullet"/>)");
    Hero().SetUseCollision(false);
    for (int use = 0; use < 3; ++use) WaitForUse();
    Wait(0.4f);
    EXPECT_EQ(skill->skillObjectPool->PooledObjectCount(), 8);
}

class RushTest : public BossRig {
protected:
    RushTest() { Meet(kAvalanche, "Rush"); }

    // Returns at once if the lane is already in that state, so a test that wants the next dash has
    // to wait for another state in between.
    void WaitForLane(std::string_view state) {
        const auto lane = foe->Self().Child("Lane").Get<Animator>();
        WaitUntil([&] { return lane->CurrentState() == state; }, state, 20);
    }
};

// The lane still follows the hero 0.8 seconds into its warning, when he steps to y = -3, but no
// longer 0.3 seconds later, when he jumps to y = 12. The dash therefore starts at y = -3.
TEST_F(RushTest, ItsLaneFollowsTheHeroUntilJustBeforeTheDashAndItComesHome) {
    const Rect arena = Battle().finalRect();
    const Vec2 home = foe->Position();
    WaitForLane("Ready");
    Wait(0.8f);
    Hero().SetPosition({0, -3});
    Wait(0.3f);
    Hero().SetPosition({0, 12});
    WaitForLane("Run");
    // The start lies 0.4 arena widths beyond the left edge: an arena 20 wide that begins at x =
    // -10 would give x = -18.
    EXPECT_THAT(foe->Position(), IsNear(Vec2(arena.min.x - 0.4f * arena.Size().x, -3), 0.4f));

    ClearBullets();
    // Changed after the dash has begun, so the distance below also shows that the dash keeps to
    // the hero's present speed. In half a second it covers 1.7 times that speed.
    Hero().moveSpeedMultiply = 1.5f;
    const float from = foe->Position().x;
    Wait(0.5f);
    EXPECT_NEAR(foe->Position().x - from, 0.5f * 3.4f * Hero().FinalMoveSpeed(), 0.6f);
    EXPECT_THAT(All<EnemyProjectile>(), IsEmpty());
    WaitUntil([&] { return foe->Position().x > arena.max.x; }, "the far side");
    EXPECT_THAT(All<EnemyProjectile>(), SizeIs(24));

    WaitUntil([&] { return !skill->stopTimer; }, "the end", 20);
    EXPECT_THAT(foe->Position(), IsNear(home, 0.6f));
    // The dash borrows all three of these, and a boss that kept one would stay unclamped, unable
    // to steer itself or harmful to touch.
    EXPECT_FALSE(foe->skipClamp || foe->forceOverrideVel || skill->Get<Collider>()->Enabled());
    EXPECT_EQ(Pose(), "EntitySP_None");
}

TEST_F(RushTest, ThrowsAHeroWhoStaysInTheLaneOutOfIt) {
    WaitForLane("Run");
    // Before the first ring, whose hit would shield him.
    Hero().SetPosition({Battle().finalRect().min.x + 1, foe->Position().y});
    // Filling his health makes the first loss seen below the ram's own.
    Hero().Health = Hero().MaxHealth;
    WaitUntil([] { return HealthLost() > 0; }, "the ram");
    EXPECT_EQ(HealthLost(), kRam);
    Wait(0.3f);
    // The throw is sideways: only the distance across the lane counts, since the boss has rushed
    // on along it.
    EXPECT_GT(std::abs(Hero().Position().y - foe->Position().y), 3);
}

// Every piece of ice on the field is accounted for by the skill's own pool, and the shared pool of
// the same prefab has never made one.
TEST_F(RushTest, ItsIceGoesBackToItsOwnPool) {
    Wait(30);
    EXPECT_EQ(skill->skillObjectPool->PooledObjectCount(), std::ssize(All<EnemyBarrier>()));
    EXPECT_EQ(PoolOf("enemy_skills/hazards:FrostPatch").Self().ChildCount(), 0);
}

TEST_F(RushTest, KilledOutsideTheArenaOnItsWayHomeItStillLeavesAndDropsItsChest) {
    // Waiting for Ready between the Runs makes each Run a new dash. The third is the one that ends
    // the attack.
    for (const auto state : {"Run", "Ready", "Run", "Ready", "Run"}) WaitForLane(state);
    StandAside();
    // The kill proves nothing unless the boss is outside at this moment.
    ASSERT_FALSE(Battle().finalRect().Contains(foe->Position()));
    Strike(2 * Sandbox::kSturdy);
    EXPECT_THAT(Battle().expObjectPool->GetActiveObjects<Item>(), SizeIs(3));
    WaitUntil([&] { return !foe->Self().Active(); }, "it to leave", 3);
}

class JumpTest : public BossRig {
protected:
    JumpTest() { Meet(kBaron, "BossJump"); }
};

// Writes each use as a letter, L for a leap and s for anything else. The pattern demands one to
// six s before each L, so two leaps never follow each other and the seventh use at the latest is
// one.
TEST_F(JumpTest, SpitsFirstAndAfterEveryLeapAndLeapsWithinSevenUses) {
    StandAside();
    std::string order;
    for (int use = 0; use < 30; ++use) {
        WaitForUse();
        order += Pose() == "EntitySP 1" ? 'L' : 's';
    }
    EXPECT_THAT(order, testing::MatchesRegex("(s{1,6}L)+s{0,6}"));
}

TEST_F(JumpTest, ALeapHasARingBeforeItAndABurstAfter) {
    StandAside();
    while (Pose() != "EntitySP 1") {
        // Cleared before each use, so that when the loop ends on a leap only that use's ring is
        // left to measure.
        ClearBullets();
        WaitForUse();
        // A volley goes on firing after its use begins, and its late bullets would otherwise mix
        // with the next ring.
        if (Pose() == "EntitySP 4") WaitUntil([&] { return !skill->stopTimer; }, "the volley's end");
    }
    EXPECT_THAT(Headings(10), Pointwise(FloatNear(0.01f), {-145, -100, -55, -10, 35, 80, 125, 170}));

    WaitForPose(2);
    EXPECT_THAT(foe->OnceVelocity(), IsNear(Normalized(Hero().Position() - foe->Position()) * 10.f, 0.1f));
    ClearBullets();
    WaitForPose(3);
    // The burst comes with the landing pose, and two steps let it appear before the six are
    // counted.
    Step(2);
    EXPECT_THAT(All<EnemyProjectile>(), SizeIs(6));
    EXPECT_EQ(foe->OnceVelocity(), Vec2{});
}

// Cuts the skill off in the volley, the wind-up and the leap in turn. Each time the timer, the
// velocity and the collision must be given back and no bullet may follow. Restarting the skill
// sets up the next round.
TEST_F(JumpTest, StoppedInMidUseHeIsFreeAndTheAttackIsOver) {
    StandAside();
    for (const int pose : {4, 1, 2}) {
        SCOPED_TRACE(pose);
        WaitForPose(pose, 60);
        Wait(0.3f);
        skill->DestroySkill(false);
        EXPECT_FALSE(skill->stopTimer || foe->forceOverrideVel);
        ClearBullets();
        Wait(1);
        EXPECT_THAT(All<EnemyProjectile>(), IsEmpty());
        EXPECT_EQ(Pose(), "EntitySP_None");
        EXPECT_TRUE(foe->UseCollision());
        skill->StartSkill(*foe, Hero());
    }
}

class ChargeTest : public BossRig {
protected:
    ChargeTest() {
        Meet(kBull, "BossMove");
        // This event tells of a charge that ran its full time without touching the hero. The tests
        // below expect one for each such charge and none after a hit.
        foe->eventList[1].Subscribe(foe.Get(), [this] { ++misses; });
    }

    int misses = 0;
};

// Starts twelve charges from the centre, sorts their headings into quarters of the circle and
// follows each one step by step until it ends.
TEST_F(ChargeTest, BouncesRoundTheArenaAndNeverSetsOffUpAndRight) {
    Hero().SetUseCollision(false);
    const Arena arena = Battle().finalRect();
    std::set<int> quarters;
    for (int charge = 1; charge <= 12; ++charge) {
        foe->SetPosition(arena.Centre());
        WaitForPose(11);
        // Adding 360 keeps the division and the remainder positive. A heading of -135 becomes 225,
        // which is quarter 2 with a remainder of 45; one of -45 would be quarter 3, the one that
        // must not occur.
        const float heading = Heading(foe->overrideVel) + 360;
        quarters.insert(FloorToInt(heading / 90) % 4);
        // Within 15 degrees of the diagonal, so no charge runs nearly straight at a wall.
        EXPECT_NEAR(std::fmod(heading, 90), 45, 15);
        EXPECT_NEAR(Length(foe->overrideVel), 1.5f * Hero().FinalMoveSpeed(), 0.01f);
        EXPECT_EQ(Strike(10), 0);

        const float start = Time::Now();
        // Clamping with a margin of 0.5 has to leave the position unchanged at every step, which
        // shows that the bounce happens before the wall is crossed.
        for (; Pose() == "EntitySP 11"; Step()) ASSERT_EQ(arena.Clamp(foe->Position(), 0.5f), foe->Position());
        EXPECT_NEAR(Time::Now() - start, 4, 0.05f);
        EXPECT_EQ(misses, charge);
        EXPECT_TRUE(foe->forceOverrideVel && foe->UseCollision());
        // The boss must be released first, or the next wait for pose 11 could belong to this
        // charge.
        WaitUntil([&] { return !foe->forceOverrideVel; }, "it to get its breath back", 2);
    }
    EXPECT_EQ(quarters, (std::set{0, 1, 2}));
}

TEST_F(ChargeTest, EndsOnTheHero) {
    WaitForPose(11);
    // Putting the hero on the boss forces the hit, which must end the charge well before its four
    // seconds are over.
    Hero().SetPosition(foe->Position());
    Wait(0.1f);
    EXPECT_EQ(HealthLost(), kRam);
    EXPECT_EQ(Pose(), "EntitySP 12");
    EXPECT_EQ(misses, 0);
}

using UnstartedTest = BossRig;

// Switches on the bosses' hazard colliders by hand, on top of the hero, before the skill that owns
// them has begun. They must not hurt him until then.
TEST_F(UnstartedTest, RamsAndBeamsThatAreOnBeforeTheirSkillHasStartedAreHarmless) {
    for (const int id : {kAvalanche, kBull, 7013}) {
        Enemy& boss = sandbox.Summon(id, {}, {.health = 100, .damage = 10});
        int armed = 0;
        for (const auto& collider : boss.Self().GetAllInChildren<Collider>(Search::IncludeInactive)) {
            if (collider->Self().layer != CollisionLayer("Hazard")) continue;
            collider->Self().SetActive(true);
            collider->SetEnabled(true);
            collider->SetPosition(Hero().Position());
            ++armed;
        }
        Wait(0.3f);
        // Guards against a pass for want of colliders, should a boss have none on that layer.
        EXPECT_GT(armed, 0) << id;
        EXPECT_EQ(HealthLost(), 0) << id;
        boss.Dead();
    }
}

}  // namespace
}  // namespace ww::enemy_skills
