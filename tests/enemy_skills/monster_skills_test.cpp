// The rig's body has no clips for these skills, so `onUse` stands in for the events of theirs.
#include "enemy_skills/objects/claw.h"
#include "enemy_skills/objects/mole_dirt.h"
#include "enemy_skills/objects/mole_rock.h"
#include "enemy_skills/objects/reaper_fire.h"
#include "enemy_skills/objects/yeti_rock.h"
#include "enemy_skills/skill_rig.h"

namespace ww::enemy_skills {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Pointwise;
using testing::SizeIs;

class MonsterSkillTest : public SkillRig {
protected:
    /// One skill of this class, used at once and then hardly ever, with a pool of `hazard` and one of small rocks.
    void ArmWith(std::string_view type, std::string_view hazard, std::string_view fields, std::string_view body = "") {
        // The type names both the opening and the closing tag. The long cooldown leaves one use to
        // watch, and the Rocks and Warning objects are there for the skills whose fields name
        // them.
        Arm(fmt::format(R"(<{0} id="skill" pool="Pool" startDelay="0.1" skillCooldown="60" {2}>{3}</{0}>
                           <object name="Pool"><ObjectPool prefab="enemy_skills/{1}"/></object>
                           <object name="Rocks"><ObjectPool prefab="enemy_skills/ground:MoleRock"/></object>
                           <object name="Warning">
                             <Animator controller="enemies/elder_oak:Warning"/>
                             <use template="enemy_skills/ground:CrossMark" name="Cross" rotation="45" size="1 9"/>
                             <use template="enemy_skills/ground:Mark" name="Circle"/>
                           </object>)",
                        type, hazard, fields, body));
        WaitForUse();
    }

    /// A boss on its own template instead, standing still. The skill is the first of its rotation.
    void Meet(int id) {
        foe = &sandbox.Meet(id);
        foe->MoveSpeed = 0;
        // Only the first skill is followed; its uses are counted from here on.
        skill = foe->enemySkills.front().skill;
        skill->onUse.Subscribe(skill.Get(), [this] { ++uses; });
    }

    template <class T>
    static std::vector<Vec2> OffsetsOf(Vec2 from = kSpot) {
        // Offsets keep the order in which the objects are listed, which the tests that compare
        // them one by one rely on.
        std::vector<Vec2> offsets;
        for (const auto& each : All<T>()) offsets.push_back(each->Position() - from);
        return offsets;
    }

    /// Everything that the skill has taken is back in its own pool, which has made no more than `made`.
    void ExpectAllBack(int made) const {
        // The count is of objects still out, so zero means that all are home. The children are the
        // objects the pool ever had to make.
        EXPECT_EQ(skill->skillObjectPool->PooledObjectCount(), 0);
        EXPECT_EQ(skill->skillObjectPool->Self().ChildCount(), made);
    }

    std::string_view Pose() const { return foe->baseEntityAnimator->CurrentState(BodyLayer::kSpecial); }
};

// Underground for 1.2 seconds with dirt every 0.49, the mole leaves three heaps: at 0, 0.49 and
// 0.98. It can't be hurt meanwhile and throws rocks at the start of its trail and again where it
// surfaces.
TEST_F(MonsterSkillTest, TheMoleChasesOutOfReachLeavingATrailAndSurfacesInAFan) {
    ArmWith("MoleSkill", "ground:MoleDirt",
            R"(onUse="StartDirt" rockObjectPool="Rocks" moveDuration="1.2" summonDelay="0.49" speed="0.4" dirtSize="1"
               minCount="3.5" maxCount="3.5" minAngle="20" maxAngle="20" minRange="4" maxRange="4"
               minTime="0.3" maxTime="0.3" minSize="1" maxSize="1")");
    foe->MoveSpeed = 1;
    Wait(0.05f);
    EXPECT_THAT(OffsetsOf<MoleDirt>(), ElementsAre(IsNear(Vec2{}, 0.01f)));
    EXPECT_EQ(Strike(10), 0);
    Wait(0.55f);
    EXPECT_THAT(All<MoleRock>(), SizeIs(4));
    // The chase goes by the hero's speed, 0.4 of it, and not by the mole's own MoveSpeed.
    EXPECT_THAT(foe->vel, IsNear(-kUp * (0.4f * Hero().FinalMoveSpeed()), 0.01f));

    WaitUntil([&] { return foe->UseCollision(); }, "it to surface", 1);
    // Once it is up it would walk on, and the hole is what the rocks are measured from.
    foe->MoveSpeed = 0;
    const Vec2 hole = foe->Position();
    EXPECT_THAT(All<MoleDirt>(), SizeIs(3));
    EXPECT_FALSE(foe->forceOverrideVel || skill->stopTimer);
    // Just short of the 0.3 seconds that a rock flies, so the rocks are nearly at their range of 4
    // but not yet gone.
    Wait(0.26f);
    const auto landing = [](float angle) { return IsNear(Direction(angle) * 4.f, 0.25f); };
    // The gaps double, 20, 40 and then 80 degrees, which gives 0, 20, 60 and 140. A count of 3.5
    // has been taken as four rocks.
    EXPECT_THAT(OffsetsOf<MoleRock>(hole), ElementsAre(landing(0), landing(20), landing(60), landing(140)));
    Wait(3);
    ExpectAllBack(3);
}

// The first leap of one second is cut short by a hit after less than half of it. The rock is then
// taken again for a leap of two seconds, during which the old one would have ended.
TEST_F(MonsterSkillTest, ARockThatHitsIsSpentAndItsOldLeapLeavesTheNextAlone) {
    Arm(R"(<Idle id="skill"/>)");
    ObjectPool& pool = PoolOf("enemy_skills/ground:MoleRock");
    auto& rock = pool.GetObject<MoleRock>({-1.5f, 0});
    rock.Init(*skill, {.dir = kRight, .time = 1, .range = 6}, 7, pool);
    Wait(0.4f);
    EXPECT_EQ(HealthLost(), 7);

    // Only the same object can show whether something of the old leap is left in it.
    ASSERT_EQ(&pool.GetObject<MoleRock>({5, 0}), &rock);
    rock.Init(*skill, {.dir = kUp, .time = 2, .range = 4}, 7, pool);
    Wait(1);
    ASSERT_TRUE(rock.IsLive());
    // Halfway through its time the rock has covered about three of its four units, since it slows
    // towards the end. Had the first leap still run, it would have been ended or moved by now.
    EXPECT_THAT(rock.Position(), IsNear(Vec2(5, 3), 0.2f));
    EXPECT_EQ(rock.Self().LocalScale(), Vec2(1));
    Wait(1.1f);
    EXPECT_FALSE(rock.IsLive());
}

TEST_F(MonsterSkillTest, RootsGrowRowByRowAlongTheArmsThatTheWarningShows) {
    // Keeps the hero away from the arms, which reach three units from the caster.
    Hero().SetPosition({9, 0});
    ArmWith("TreeSkill", "ground:OakRoot", R"(onUse="SkillAttack" warningAnim="Warning" barrierMode="false")",
            R"(<summonInfo>
                 <item activateAcc="2" summonCount="2" summonDelay="0.3" summonDegree="100" startLoc="0 2" addLoc="0 1"/><item/>
               </summonInfo>)");
    // The first row stands at once, one root on each of four arms. The second follows 0.3 seconds
    // later and makes eight.
    EXPECT_THAT(All<MoleDirt>(), SizeIs(4));
    Wait(0.4f);
    EXPECT_TRUE(foe->forceOverrideVel);
    const Object& cross = foe->Self().Child("Warning/Cross");
    EXPECT_TRUE(cross.Active());

    // The lanes look the same after any quarter turn.
    const auto roots = OffsetsOf<MoleDirt>();
    ASSERT_THAT(roots, SizeIs(8));
    const float first = Heading(roots[0]);
    // Only the first arm is compared with the cross. The others follow from it at steps of 100
    // degrees, as the loop checks.
    EXPECT_NEAR(std::remainder(first - cross.Rotation(), 90.f), 0, 0.01f);
    for (int i = 0; i < 8; ++i) {
        // The index runs through the arms first and then the rows: root 5 is arm 1 in the second
        // row, so it stands 100 degrees on from the first, at distance 3.
        const Vec2 expected = Direction(first + 100.f * static_cast<float>(i % 4)) * (i < 4 ? 2.f : 3.f);
        EXPECT_THAT(roots[i], IsNear(expected, 0.01f)) << i;
    }
    Wait(2);
    EXPECT_FALSE(foe->forceOverrideVel);
    ExpectAllBack(8);
}

// The first item, which describes the arms, is left empty. Without arms the tree isn't held still,
// and the root from the second item appears where the hero stood at the time of the use.
TEST_F(MonsterSkillTest, ATreeWithoutArmsRaisesOnlyTheRootsThatFollowTheHero) {
    ArmWith("TreeSkill", "ground:OakRoot",
            R"(onUse="SkillAttack" warningAnim="Warning" damage="2" barrierDamage="0.5" barrierDelay="9")",
            R"(<summonInfo><item/><item summonCount="2" summonDegree="0"/></summonInfo>)");
    // Steps off the root's place while it grows, so that the hits can be timed from his return.
    Hero().SetPosition({3, 0});
    Wait(0.3f);
    EXPECT_FALSE(foe->forceOverrideVel);
    EXPECT_THAT(OffsetsOf<MoleDirt>({}), ElementsAre(IsNear(Vec2{}, 0.01f)));

    Hero().SetPosition({});
    WaitUntil([] { return HealthLost() > 0; }, "the root to hurt", 1);
    // The damage of 2 and the barrierDamage of 0.5 come to one caster's damage a hit.
    EXPECT_EQ(HealthLost(), kCasterDamage);
    Wait(0.3f);
    EXPECT_EQ(HealthLost(), 2 * kCasterDamage);
}

// The skill picks one of two formations by chance, so the test repeats until it has met both.
// Either way the six fires come as three pairs on opposite sides of the caster.
TEST_F(MonsterSkillTest, FiresStandOnACircleOrALineAndLeaveInTurn) {
    const std::vector circle{Direction(90) * 2.f,  Direction(270) * 2.f, Direction(30) * 2.f,
                             Direction(210) * 2.f, Direction(-30) * 2.f, Direction(150) * 2.f};
    // The line starts at 1 and goes on by 1.5, to 2.5 and 4, on either side.
    const std::vector<Vec2> line{{-1, 0}, {1, 0}, {-2.5f, 0}, {2.5f, 0}, {-4, 0}, {4, 0}};
    std::set<bool> seen;
    for (int attempt = 0; attempt < 20 && seen.size() < 2; ++attempt) {
        ArmWith(
            "ReaperSkill", "bullets:GhostFire",
            R"(onUse="OnShoot" shootDelay="0.1" releaseSubDelay="0.5" shootSpeed="1" summonCountForA="3" summonRadius="2"
                   summonCountForB="3" summonStartDistance="1" summonDistance="1.5")");
        Wait(0.6f);
        const auto fires = foe->Self().GetAllInChildren<ReaperFire>();
        ASSERT_THAT(fires, SizeIs(6));
        // The first fire stands at distance 2 on the circle and at 1 on the line, so 1.5 tells
        // them apart.
        const bool round = Distance(fires[0]->Position(), kSpot) > 1.5f;
        seen.insert(round);
        const auto& posts = round ? circle : line;

        // The first has flown for a while, straight at the standing hero; the others still wait.
        Wait(0.6f);
        // The hero stands at the origin, so the way to him from a post is simply its position
        // reversed.
        const Vec2 start = kSpot + posts[0];
        EXPECT_THAT(Normalized(fires[0]->Position() - start), IsNear(Normalized(-start), 0.01f));
        for (size_t i = 1; i < 6; ++i) EXPECT_THAT(fires[i]->Position() - kSpot, IsNear(posts[i], 0.01f)) << i;
        Wait(6);
        ExpectAllBack(6);
        Clear();
    }
    EXPECT_THAT(seen, SizeIs(2));
}

TEST_F(MonsterSkillTest, AFireSpentWhileWaitingIsReleasedOnlyOnceWhenLitAgain) {
    ArmWith("ReaperSkill", "bullets:GhostFire",
            R"(onUse="OnShoot" shootDelay="1" shootSpeed="1" summonCountForA="2" summonRadius="3"
               summonCountForB="2" summonStartDistance="3" summonDistance="1")");
    // Three units to the left there is a fire in both formations, so he meets one whichever is
    // picked.
    Hero().SetPosition(kSpot - kRight * 3.f);
    Wait(0.8f);
    EXPECT_EQ(HealthLost(), kCasterDamage);
    Hero().SetPosition({0, -5});

    Wait(1.4f);
    const auto fires = All<ReaperFire>();
    const auto before = OffsetsOf<ReaperFire>({});
    // One of the four is spent. Each of the others has to cover one unit in a second, the speed it
    // was given; a fire released twice could go faster.
    ASSERT_THAT(fires, SizeIs(3));
    Wait(1);
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(Distance(fires[i]->Position(), before[i]), 1, 0.05f) << i;
}

TEST_F(MonsterSkillTest, TheSnufferOpensWithAnAttackAndNeverGoesLongWithoutItsGesture) {
    Meet(3011);
    WaitForUse();
    EXPECT_EQ(Pose(), "EntitySP 11");
    // The chance grows by at least a twentieth each time.
    while (Pose() != "EntitySP 1" && uses <= 21) WaitForUse();
    // Stops here if the gesture never came, since the wait below would then be for the wrong use.
    ASSERT_EQ(Pose(), "EntitySP 1");
    WaitUntil([&] { return !foe->forceOverrideVel; }, "it to walk on", 3);
    EXPECT_FALSE(skill->stopTimer);
}

// The hero stands on a diagonal, 3.3 units off. The first use sends four slashes a quarter turn
// apart; the second is the whirl, which sends none but hits him once between 0.9 and 1.3 seconds.
TEST_F(MonsterSkillTest, TheKnightTakesTurnsAtSlashesAndAWhirlThatHurlsTheHeroAway) {
    Meet(3012);
    const Vec2 beside = foe->Position() + Direction(45) * 3.3f;
    Hero().SetPosition(beside);
    WaitForUse();
    EXPECT_EQ(Pose(), "EntitySP 2");
    Wait(1.1f);
    EXPECT_THAT(Headings(45), Pointwise(FloatNear(0.01f), {-45, 45, 135, -135}));

    WaitForUse();
    EXPECT_EQ(Pose(), "EntitySP 1");
    Wait(0.9f);
    EXPECT_EQ(HealthLost(), 0);
    Wait(0.4f);
    EXPECT_EQ(HealthLost(), Sandbox::kCarrierDamage);
    // The product measures only how far he went outwards along the diagonal, so a push to the side
    // wouldn't count.
    EXPECT_GT(glm::dot(Hero().Position() - beside, Direction(45)), 3);
    EXPECT_THAT(Headings(), IsEmpty());
}

// The circle of radius 9 covers the hero from the beginning, so the start of the skill is the only
// thing that changes between the two readings.
TEST_F(MonsterSkillTest, ABladeIsHarmlessUntilItsSkillHasStarted) {
    Arm(R"(<object name="Sword" layer="Hazard"><SwordSkill useTimer="false"/><CircleCollider radius="9" trigger="true"/></object>)",
        EnemyType::Special, "");
    Wait(0.5f);
    EXPECT_EQ(HealthLost(), 0);
    skill->StartSkill(*foe, Hero());
    Wait(0.1f);
    EXPECT_EQ(HealthLost(), kCasterDamage);
}

TEST_F(MonsterSkillTest, ThreeEyedFansSweepFromStraightDownAndNeedAPositiveSpread) {
    // With a spread of 20 each fan is three bullets at -20, 0 and 20 from straight down, and
    // addAngle turns each new fan by 30: the second is 10, 30, 50 and the third 40, 60, 80. A
    // spread of zero or less must give no bullets.
    const std::pair<int, std::vector<float>> cases[] = {{20, {-20, 0, 20, 10, 30, 50, 40, 60, 80}}, {0, {}}, {-20, {}}};
    for (const auto& [spread, headings] : cases) {
        ArmWith(
            "ThreeEyedSkill", "bullets:EnemyBullet",
            fmt::format(R"(onUse="OnShoot" bulletObject="enemy_skills/bullets:EnemyBullet" maxCount="3" shootDelay="0.1"
                               shootSpeed="1" shootAngle="{}" addAngle="30")",
                        spread));
        Wait(0.6f);
        EXPECT_THAT(Headings(180), Pointwise(FloatNear(0.01f), headings)) << spread;
        Clear();
    }
}

// The event calls Shoot five times, but a count of 2 lets only three boulders through. The further
// calls must do nothing.
TEST_F(MonsterSkillTest, AYetiVolleyHasOneBoulderMoreThanItsCountAndLeadsTheHero) {
    Arm(R"(<YetiSkill id="skill" pool="." rockObjectPool="." rockMode="false" maxCount="2" size="2" startDelay="9"
                      onUse="Shoot; Shoot; Shoot; Shoot; Shoot"/>
           <ObjectPool prefab="enemy_skills/ground:YetiRock"/>)");
    Hero().vel = {4, 0};
    // Raised by hand, because the start delay of 9 keeps the skill's own timer out of the test.
    skill->onUse.Invoke();
    // The hero moves at 4 units a second and the aim is 2 ahead of him, a lead of half a second.
    const auto ahead = IsNear(Vec2(2, 0), 0.001f);
    EXPECT_THAT(OffsetsOf<YetiRock>({}), ElementsAre(ahead, ahead, ahead));
    Wait(1.35f);
    EXPECT_THAT(All<MoleRock>(), IsEmpty());
    Wait(2);
    EXPECT_EQ(skill->skillObjectPool->PooledObjectCount(), 0);
}

TEST_F(MonsterSkillTest, ABoulderHitsOnceThenChillsAtATenthAndSplintersOnceEachFall) {
    ArmWith(
        "YetiSkill", "ground:YetiRock",
        R"(rockObjectPool="Rocks" damage="5" barrierMode="true" barrierDamage="2" barrierSize="3" barrierDelay="4")");
    for (int fall = 0; fall < 3; ++fall) {
        // Filled for each fall, so that 100 is the boulder's one hit and not a sum over several.
        Hero().Health = Hero().MaxHealth;
        WaitUntil([] { return HealthLost() > 0; }, "a boulder to land", 5);
        EXPECT_EQ(HealthLost(), 100);
        Wait(0.8f);
        // Frost has been biting for a while, so the next single bite is measured from here: 10, a
        // tenth of the boulder's hit.
        const float lost = HealthLost();
        WaitUntil([&] { return HealthLost() > lost; }, "the frost to bite", 0.3f);
        EXPECT_EQ(HealthLost(), lost + 10);
        Wait(1.5f);
    }

    // Splinters that start on the hero are spent at once, so he steps aside to count them.
    for (int fall = 0; fall < 3; ++fall) {
        WaitUntil([] { return !All<YetiRock>().empty(); }, "a boulder", 5);
        // The boulder is already on its way to where he stood, so he is nine units off when it
        // breaks.
        Hero().SetPosition(Hero().Position() - kUp * 9.f);
        WaitUntil([] { return !All<MoleRock>().empty(); }, "it to splinter", 2);
        EXPECT_THAT(All<MoleRock>(), SizeIs(testing::AnyOf(3, 4)));
        // Lets the splinters and the boulder go before the next round looks for new ones.
        Wait(2.2f);
    }
    // One boulder object has served for all the falls, so each returned to the pool before the
    // next was needed.
    ExpectAllBack(1);
}

TEST_F(MonsterSkillTest, ClawsGatherPaceScratchOnceAndComeHomeToHoldTheCooldownNoLonger) {
    Meet(4012);
    // Leaves the claws as the only skill, so that no other can take over the pose or the timer
    // between the throws.
    foe->enemySkills.resize(1);
    foe->enemySkills.front().duration = 0;
    const auto claws = foe->Self().GetAllInChildren<Claw>();
    ASSERT_THAT(claws, SizeIs(2));
    // A claw that is thrown leaves the boss's hierarchy and rejoins it on coming home, so the
    // parent tells where it is.
    const auto isOut = [&](int i) { return !claws[i]->Self().IsWithin(foe->Self()); };
    // Measured in the hero's own speed, which is what the claws' pace is set by: 0.55 at the throw
    // and 0.75 by the end of the flight.
    const auto pace = [&] { return Length(claws[0]->Get<Rigidbody>()->Velocity()) / Hero().FinalMoveSpeed(); };

    // The second round shows that the claws come back fit to be thrown again.
    for (int use = 0; use < 2; ++use) {
        Hero().Health = Hero().MaxHealth;
        Hero().SetPosition(foe->Position() - kUp * 8.f);
        WaitUntil([&] { return isOut(0) && isOut(1); }, "the throw", 5);
        Wait(0.05f);
        EXPECT_NEAR(pace(), 0.55f, 0.01f);
        for (const auto& claw : claws) EXPECT_THAT(claw->Self().Scale(), IsNear(Vec2(1), 0.05f));

        Wait(4.6f);
        EXPECT_NEAR(pace(), 0.75f, 0.01f);
        // Each claw may scratch once in a flight, so two claws cost him one or two hits, never
        // more.
        EXPECT_THAT(HealthLost() / Sandbox::kCarrierDamage, testing::AnyOf(1, 2));
        // The cooldown is held as long as the claws are out and must run again once they are home.
        EXPECT_TRUE(skill->stopTimer && isOut(0));
        Wait(1);
        EXPECT_FALSE(skill->stopTimer || isOut(0) || isOut(1));
        EXPECT_EQ(claws[1]->Self().LocalPosition(), Vec2{});
        EXPECT_EQ(Pose(), "EntitySP 12");
    }
}

}  // namespace
}  // namespace ww::enemy_skills
