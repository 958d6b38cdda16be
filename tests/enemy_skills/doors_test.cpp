/*
 * Tests the four doors of boss 7012 and the skills that use them. A door carries the hero to its
 * partner and both then shut for a while; the skills shuffle the doors, shoot them at the boss or
 * send rings out from them. Each test meets the boss with one skill first, since that call also
 * collects the doors which the other helpers index. Several tests stop the skill at once, so that
 * the doors stay where they are put.
 */
#include "enemy_skills/boss_rig.h"
#include "enemy_skills/doors/boss_dimensional.h"

namespace ww::enemy_skills {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class DoorsTest : public BossRig {
protected:
    void MeetWarden(std::string_view skillClass) {
        Meet(7012, skillClass);
        doors = foe->Get<BossDimensional>()->Doors();
    }

    /// The pairs are 0 and 1, and 2 and 3.
    void LineUpDoors() {
        // Sets the doors at x = -6, -2, 2 and 6 on one row, with the hero four units below, clear
        // of them all.
        for (int i = 0; i < 4; ++i) doors[i]->SetPosition({-6 + 4 * i, 0});
        Hero().SetPosition({0, -4});
    }

    int OpenDoors() const {
        return static_cast<int>(std::ranges::count_if(doors, [](const auto& door) { return door->IsOpen(); }));
    }

    static std::vector<Ref<DimensionalRingObject>> Rings() {
        return PoolOf("enemies/doorwarden:DimensionalRing").GetActiveObjects<DimensionalRingObject>();
    }

    static float RingRadius() { return Rings().at(0)->Get<EdgeCollider>()->Radius(); }

    std::vector<Ref<DimensionalDoor>> doors;
};

TEST_F(DoorsTest, ADoorLeadsToItsPartnerAndThePairRestsForASecond) {
    MeetWarden("ShootDoor");
    skill->DestroySkill(false);
    LineUpDoors();
    Hero().SetPosition(doors[2]->Position());
    Wait(0.8f);
    EXPECT_THAT(Hero().Position(), IsNear(doors[3]->Position(), 0.01f));
    // The two that are open are the other pair: using a door shuts its partner as well.
    EXPECT_EQ(OpenDoors(), 2);

    Hero().SetPosition({0, -4});
    // With the 0.8 seconds above this makes 1.2, just past the rest, so the way back works at
    // once.
    Wait(0.4f);
    Hero().SetPosition(doors[3]->Position());
    Wait(0.1f);
    EXPECT_THAT(Hero().Position(), IsNear(doors[2]->Position(), 0.01f));
}

TEST_F(DoorsTest, ShuffledDoorsAreShutOnTheirWayAndEndWithinReach) {
    MeetWarden("BossDimensional_ShuffleDoor");
    Hero().SetUseCollision(false);
    for (int shuffle = 0; shuffle < 5; ++shuffle) {
        WaitForUse();
        Wait(1.1f);
        EXPECT_LE(OpenDoors(), 1);
        WaitUntil([&] { return OpenDoors() == 4; }, "them to arrive", 8);
        for (const auto& door : doors) EXPECT_TRUE(Battle().finalRect().Contains(door->Position()));
    }
}

TEST_F(DoorsTest, ShotDoorsFlyIntoTheBossAndNeitherLeadAnywhereNorHurt) {
    MeetWarden("ShootDoor");
    LineUpDoors();
    WaitForUse();
    Wait(2.5f);
    // Three doors are on their way by now. The hero is put on one of the shut ones, which must
    // neither move nor hurt him.
    EXPECT_EQ(OpenDoors(), 1);
    const Vec2 doorway = doors[0]->Position();
    Hero().SetPosition(doorway);
    Wait(0.2f);
    EXPECT_THAT(Hero().Position(), IsNear(doorway, 0.01f));
    EXPECT_EQ(HealthLost(), 0);

    StandAside();
    Wait(2);
    EXPECT_EQ(OpenDoors(), 4);
    for (const auto& door : doors) EXPECT_THAT(door->Position(), IsNear(foe->Position(), 1));
}

// The first use spreads a ring and hits the hero once as the rim passes. The next draws one in
// from the outside, so five seconds in he has lost nothing more, and the second hit comes while it
// closes.
TEST_F(DoorsTest, ARingSpreadsAndShrinksByTurnsAndHitsAsItsRimPasses) {
    MeetWarden("DimensionalRing");
    LineUpDoors();
    WaitForUse();
    Wait(5);
    EXPECT_NEAR(RingRadius(), 15.1f, 0.15f);
    const float hit = HealthLost();
    EXPECT_EQ(hit, 340);

    WaitForUse();
    Wait(5);
    EXPECT_NEAR(RingRadius(), 15, 0.15f);
    EXPECT_EQ(HealthLost(), hit);
    Wait(5.1f);
    EXPECT_EQ(HealthLost(), 2 * hit);
    EXPECT_THAT(Rings(), IsEmpty());

    WaitForUse();
    EXPECT_THAT(Rings(), SizeIs(1));
    // The boss's death has to take away a ring that is still spreading, and the doors too.
    Kill();
    EXPECT_THAT(Rings(), IsEmpty());
    EXPECT_THAT(All<DimensionalDoor>(), IsEmpty());
}

TEST_F(DoorsTest, TheHeroGetsPastARingThroughTheDoors) {
    MeetWarden("DimensionalRing");
    skill->DestroySkill(false);
    LineUpDoors();
    doors[0]->SpreadRing();
    Wait(0.8f);
    // The ring comes from door 0 and has already left it, so entering door 1 brings the hero out
    // inside the rim.
    Hero().SetPosition(doors[1]->Position());
    Wait(0.2f);
    EXPECT_THAT(Hero().Position(), IsNear(doors[0]->Position(), 0.01f));
    // Steps off the door, which could otherwise take him back once the pair has rested.
    Hero().SetPosition(Hero().Position() - kUp * 1.5f);
    Wait(5);
    EXPECT_EQ(HealthLost(), 0);
}

TEST_F(DoorsTest, ARingThatIsCalledBackEarlyStillGoes) {
    MeetWarden("DimensionalRing");
    // Shorter than the five seconds and more that a ring takes to spread, so the second use turns
    // it round halfway.
    skill->skillCooldown = 2;
    WaitForUse();
    WaitForUse();
    skill->DestroySkill(false);
    Wait(2.2f);
    EXPECT_THAT(Rings(), IsEmpty());
}

}  // namespace
}  // namespace ww::enemy_skills
