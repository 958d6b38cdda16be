/*
 * Tests the beams of boss 7013 by its poses: 11 shows the guides, 10 burns and 12 ends the burst.
 * The helpers count colliders for beams and tagged pictures for guides, so a beam that is only
 * announced isn't taken for a live one.
 */
#include "enemy_skills/boss_rig.h"

namespace ww::enemy_skills {
namespace {

class LaserTest : public BossRig {
protected:
    LaserTest() { Meet(7013, "BossLaser"); }

    int Beams() const { return static_cast<int>(skill->Self().GetAllInChildren<BoxCollider>().size()); }

    int Guides() const {
        const auto isGuide = [](const auto& picture) { return picture->Self().tag == "Danger"; };
        return static_cast<int>(std::ranges::count_if(skill->Self().GetAllInChildren<SpriteRenderer>(), isGuide));
    }
};

TEST_F(LaserTest, ABeamIsMarkedFirstAndThenBurnsFiveTimesASecond) {
    Hero().SetPosition(skill->Position() - kUp * 6.f);
    WaitForPose(11);
    Wait(1);
    EXPECT_EQ(Guides(), 3);
    EXPECT_EQ(HealthLost(), 0);

    WaitForPose(10);
    Wait(0.95f);
    EXPECT_TRUE(foe->forceOverrideVel);
    // Five bites of 0.4 make twice the carrier's damage.
    EXPECT_EQ(HealthLost(), 5 * 0.4f * Sandbox::kCarrierDamage);

    WaitForPose(12);
    Step();
    EXPECT_EQ(Beams(), 0);
    EXPECT_FALSE(foe->forceOverrideVel);
}

TEST_F(LaserTest, TheFirstBurstStandsAndLaterOnesNowAndThenTurnAQuarter) {
    std::string order;
    for (int burst = 0; burst < 22; ++burst) {
        WaitForPose(10);
        const Vec2 before = skill->Self().Up();
        WaitForPose(12);
        // Undoing the old heading first avoids the jump at 180: from 170 to -100 reads as 90, not
        // -270.
        const float turn = Heading(Rotated(skill->Self().Up(), -Heading(before)));
        order += std::abs(turn) < 0.1f ? '-' : std::abs(turn - 90) < 0.1f ? 'T' : '?';
    }
    // The first burst never turns, and at most nine in a row stand still after it.
    EXPECT_THAT(order, testing::MatchesRegex("-(-{0,9}T)+-{0,9}"));
}

TEST_F(LaserTest, TheBeamsOfTotalityWaitForTheNextWindUp) {
    WaitForPose(10);
    // Sent in mid-burst, the trigger must leave the three beams burning now alone.
    foe->baseEntityAnimator->SetTrigger("Totality");
    Wait(1);
    EXPECT_EQ(Beams(), 3);

    WaitForUse();
    Wait(1);
    EXPECT_EQ(Guides(), 6);
    for (int burst = 0; burst < 2; ++burst) {
        WaitForPose(10);
        Step();
        EXPECT_EQ(Beams(), 6);
        WaitForPose(12);
    }
}

}  // namespace
}  // namespace ww::enemy_skills
