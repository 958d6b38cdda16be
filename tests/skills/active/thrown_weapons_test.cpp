// The weapons that fill the screen: ring, ice, bees, fire and lightning.
#include "support/weapon_test.h"

namespace ww::skills {
namespace {

using enum SkillID;
using testing::ElementsAre;
using testing::SizeIs;

class ThrownWeaponTest : public WeaponTest {
protected:
    /// Over the next few physics steps.
    Vec2 Velocity(const Component& object) {
        // Measuring costs time: two physics steps pass for the whole world, so anything read after
        // a call has moved on, and a bounce between the two steps yields a mix of both directions.
        const Vec2 from = object.Position();
        for (int step = 0; step < 2; ++step) World::Current().Advance(Time::kPhysicsStep);
        return (object.Position() - from) / (2 * Time::kPhysicsStep);
    }

    // The pool is found by the name of a child of the skill, and objects that have gone back to it
    // are not returned.
    static std::vector<Ref<Component>> OutOf(const SkillBase& skill, std::string_view pool) {
        return skill.Self().Child(pool).Get<ObjectPool>()->GetActiveObjects<Component>();
    }
};

TEST_F(ThrownWeaponTest, TheRingHitsOncePerCooldownGrowsAtATickAndSlowsOnlyEvolved) {
    const Enemy &inside = Post({2, 0}), &outside = Post({3, 0});
    Hero().targetSkillDamageMultiply = 5;
    SkillBase& ring = Give(IA_Shield, 5, {{0, 1}, {1, 2}, {2, 1}});
    Wait(1.3f);
    // Two hits of 50 in 1.3 seconds. The fivefold bonus set above must not reach the ring, or the
    // loss would be 500.
    EXPECT_EQ(Lost(inside), 2 * 50);
    EXPECT_FALSE(inside.Aliments.Contains(AlimentID::Slow));

    // Half as much range again brings the body at distance 3 into reach, but not at once: it is
    // unhurt 0.5 seconds later and hit once by 0.9, so the new size counts from a tick in between.
    Hero().rangeMultiply = 1.5f;
    Wait(0.5f);
    EXPECT_EQ(Lost(outside), 0);
    Wait(0.4f);
    EXPECT_EQ(Lost(outside), 50);

    ring.UpgradeSkill();
    Wait(1);
    EXPECT_TRUE(inside.Aliments.Contains(AlimentID::Slow));
}

TEST_F(ThrownWeaponTest, IceBallsGoAtTheNearestInTurnAndBounceByWhereTheBodyIs) {
    // The farther body is spawned first, about 4.24 away against 2.83, so the order of spawning
    // cannot pass for the order of distance. Headings count counterclockwise from straight up: the
    // first ball leaves at about -45 and turns to -135, the second leaves at 45 and turns to -45.
    const Enemy &second = Post({-3, 3}), &first = Post({2, 2});
    const SkillBase& ice = Give(IA_IceBall, 3, {{1, 20}, {2, 2}, {3, 0.1f}, {4, 4}});
    Wait(0.2f);
    const auto balls = Out(ice);
    ASSERT_THAT(balls, SizeIs(2));
    // The heading is read right after the hit, before a further bounce can change it.
    WaitUntil([&] { return Lost(first) > 0; }, "the first hit", 1);
    EXPECT_NEAR(Heading(Velocity(*balls[0])), -135, 5) << "a body to the right turns it down";
    WaitUntil([&] { return Lost(second) > 0; }, "the second hit", 1);
    EXPECT_NEAR(Heading(Velocity(*balls[1])), -45, 5) << "a body to the left turns it right";
    EXPECT_THAT(OutOf(ice, "Shards"), SizeIs(0));
}

TEST_F(ThrownWeaponTest, AnIceBallStaysInsideTheFenceAndLivesByShotSpeedButAtMostTenSeconds) {
    Battle().clampRect = {Rect::Around({}, Vec2(6))};
    Hero().shotSpeedMultiply = 1.25f;
    SkillBase& ice = Give(IA_IceBall, 3, {{1, 99}, {2, 1}, {7, 4}});
    // Life is column 7 times the shot speed: 4 * 1.25 gives 5, and on the second pass 30 * 1 is
    // cut to 10. Another 0.3 seconds go by before the ball leaves the active list.
    for (const float life : {5.f, 10.f}) {
        Step(2);
        const float start = Time::Now();
        // The limit of 12 seconds ends the loop for a ball that stays, so the time check fails
        // instead of the test hanging.
        for (; !Out(ice).empty() && Time::Now() < start + 12; Step())
            ASSERT_TRUE(Rect::Around({}, Vec2(7)).Contains(Out(ice)[0]->Position()));
        EXPECT_NEAR(Time::Now() - start, life + 0.3f, 0.1f);
        Hero().shotSpeedMultiply = 1;
        // Row 3 is that of level 4, which the upgrade reaches from level 3, so the sheet has to be
        // changed before upgrading.
        SkillValues rows = ice.VariableSheet();
        rows[3][7] = 30;
        ice.SetVariableSheet(rows);
        ice.UpgradeSkill();
    }
}

TEST_F(ThrownWeaponTest, AnEvolvedIceBallBurstsOnceOnTwoBodiesAndItsShardsChill) {
    const Enemy& hit = Post({0, 3});
    Post({0.5f, 3.1f});
    const SkillBase& ice = Give(IA_IceBall, 6, {{0, 1}, {1, 20}, {2, 1}, {4, 4}});
    WaitUntil([&] { return Lost(hit) > 0; }, "the hit", 1);
    std::vector<int> headings;
    // Adding 360 before the remainder keeps negative angles in range: -60 becomes 300. A second
    // burst on the neighbouring body would make twelve entries instead of six.
    for (const auto& shard : OutOf(ice, "Shards")) headings.push_back(RoundToInt(shard->Self().Rotation() + 360) % 360);
    EXPECT_THAT(headings, ElementsAre(0, 60, 120, 180, 240, 300));
    Wait(0.2f);
    EXPECT_TRUE(hit.Aliments.Contains(AlimentID::Cold));
    EXPECT_EQ(Lost(hit), 50) << "the shards share the ball's lockout";
    EXPECT_LE(OutOf(ice, "Shards").size(), 5u);
}

TEST_F(ThrownWeaponTest, ABeeDivesAtItsEnemyAndSplitsDownToTheLastGeneration) {
    const Enemy& target = Post({4, -3});
    const SkillBase& bees = Give(IA_BeeGrenade, 6, {{0, 1}, {1, 20}, {2, 1}, {5, 2}});
    const auto flown = Launches(bees, 3.5f);
    // One bee, its two young and their four make seven launches; the last four do not split again.
    EXPECT_THAT(flown, SizeIs(1 + 2 + 4));
    EXPECT_GE(Lost(target), 2 * 50) << "the young get clear, and sting too";
    EXPECT_TRUE(target.Aliments.Contains(AlimentID::Scald));
}

TEST_F(ThrownWeaponTest, ABeeWithoutATargetKeepsItsArcThroughAPauseAndFades) {
    const SkillBase& bees = Give(IA_BeeGrenade, 3, {{1, 20}, {2, 1}});
    Step(2);
    const auto body = Out(bees).at(0)->Get<Rigidbody>();
    EXPECT_LE(std::abs(Heading(body->Velocity())), 16);
    Wait(1.5f);
    const Vec2 velocity = body->Velocity();
    EXPECT_LT(velocity.y, 0);

    Battle().SetIsPause(true);
    // The pause is longer than the bee's whole life of about 5 seconds. It is still there after
    // some 4.8 played seconds and gone after 5.5, so paused time must not count.
    Wait(6);
    Battle().SetIsPause(false);
    Step();
    EXPECT_EQ(body->Velocity(), velocity);
    Wait(3.3f);
    EXPECT_THAT(Out(bees), SizeIs(1));
    Wait(0.7f);
    EXPECT_THAT(Out(bees), SizeIs(0));
}

TEST_F(ThrownWeaponTest, SpareFireballsGoToTheEliteAndABurstHurtsAllAround) {
    const Enemy &elite = Post({-5, 0}, kElite), &target = sandbox.Spawn(kMonster, {4, 0});
    Enemy& bystander = Post({0, 30});
    const SkillBase& fire =
        Give(IA_Fireball, 3, {{0, 1}, {1, 20}, {2, 4}, {3, 0.1f}, {4, 1.4f}, {5, 4}, {6, 2}, {7, 2}});
    std::string sides;
    // An 'E' is a heading within 6 degrees of 90, which is straight left, where the elite stands.
    // The first two balls take one enemy each, in either order, and both spares go to the elite.
    for (const Launch& ball : Launches(fire, 0.4f)) sides += std::abs(ball.heading - 90) < 6 ? 'E' : '-';
    EXPECT_THAT(sides, testing::AnyOf("E-EE", "-EEE"));

    // It comes close only after all four balls have been aimed, so its loss is due to the burst
    // and not to a ball of its own.
    bystander.SetPosition({4, 1.3f});
    WaitUntil([&] { return Lost(target) > 0; }, "the burst", 1);
    EXPECT_EQ(Lost(bystander), 50);
    EXPECT_NEAR(target.OnceVelocity().x, 6, 0.05f);
    Wait(1);
    EXPECT_GT(Lost(elite), 0);
}

TEST_F(ThrownWeaponTest, EvolvedFireballsLandRoundTheHeroAndWaitForTheirClipWhateverTheirPast) {
    // Every pooled fireball has flown with a fuse before the evolution.
    SkillBase& fire = Give(IA_Fireball, 5, {{1, 20}, {3, 0.1f}, {5, 40}});
    Wait(7);
    Enemy& enemy = sandbox.Spawn(kMonster, {0, 30});
    fire.UpgradeSkill();
    Step(2);
    const Vec2 spot = Out(fire).at(0)->Position();
    // With the routines stopped no further ball is launched, so the loss measured below belongs to
    // the one at this spot.
    fire.StopAllRoutines();
    enemy.SetPosition(spot + Vec2{0.2f, 0});
    Wait(0.3f);
    EXPECT_EQ(Lost(enemy), 0);
    WaitUntil([&] { return Lost(enemy) > 0; }, "the burst", 0.5f);
    EXPECT_NEAR(Heading(enemy.OnceVelocity()), Heading(enemy.HeartPos() - spot), 1);

    fire.isRunning = false;
    fire.StartTimerFunction();
    const auto rain = Launches(fire, 3);
    ASSERT_GT(rain.size(), 20u);
    for (const Launch& ball : rain) EXPECT_NEAR(Distance(ball.position, Hero().Position()), 5, 2.001f);
}

TEST_F(ThrownWeaponTest, BallLightningKeepsToDiagonalsIsBoostedByEdgesAndComesBackWhenLost) {
    Hero().moveSpeedMultiply = 0.1f;
    const auto ball = Out(Give(IA_ElectricBall, 3, {{2, 1}})).at(0);
    const Vec2 launch = Velocity(*ball);
    EXPECT_NEAR(Heading(launch), 135, 0.01f);
    EXPECT_NEAR(Length(launch) / Hero().MoveSpeed, 1.125f, 0.126f) << "a slowed hero does not slow it";

    // Each check of this condition runs two physics steps, so the ball is found just after it has
    // turned. The boost of about 17 percent has to be measured now, as it is gone half a second
    // later.
    WaitUntil([&] { return Velocity(*ball).x > 0; }, "the left edge");
    EXPECT_NEAR(InGameUtil::GetCameraPos(ball->Position()).x, 0, 0.03f);
    const Vec2 rebound = Velocity(*ball);
    EXPECT_NEAR(Heading(rebound), -135, 0.01f);
    EXPECT_NEAR(Length(rebound) / Length(launch), 1.17f, 0.03f);
    Wait(0.5f);
    EXPECT_NEAR(Length(Velocity(*ball)), Length(launch), 0.01f);

    Hero().SetPosition({40, 0});
    Wait(1);
    EXPECT_TRUE(InGameUtil::CheckCameraPos(ball->Position(), 0.1f));
}

TEST_F(ThrownWeaponTest, TwoBallsTurnEachOtherAndThreeBeamsJoinThemToTheHero) {
    const Enemy &onBeam = Post({0, 5}), &offBeam = Post({0, 3});
    Hero().rangeMultiply = 1.5f;
    const SkillBase& skill = Give(IA_ElectricBall, 6, {{1, 0.5f}, {2, 0.02f}, {3, 2}});
    const auto balls = Out(skill);
    ASSERT_THAT(balls, SizeIs(2));
    // With the hero at the origin, the beam between the balls runs along y = 5 through the first
    // enemy. The two beams to the hero cross y = 3 at x = -2.4 and 2.4 and miss the second.
    balls[0]->SetPosition({-4, 5});
    balls[1]->SetPosition({4, 5});
    Wait(0.45f);
    EXPECT_THAT(OutOf(skill, "Beams"), SizeIs(3));
    EXPECT_EQ(Lost(onBeam), 100);
    EXPECT_EQ(Lost(offBeam), 0);
    WaitUntil([&] { return !skill.isRunning; }, "the beams' end", 1);
    EXPECT_THAT(OutOf(skill, "Beams"), SizeIs(0));

    // They were going down and apart.
    balls[0]->SetPosition({-0.5f, -5});
    balls[1]->SetPosition({0.5f, -5});
    Wait(0.1f);
    EXPECT_NEAR(Heading(Velocity(*balls[0])), 45, 1);
    EXPECT_NEAR(Heading(Velocity(*balls[1])), 135, 1);
}

}  // namespace
}  // namespace ww::skills
