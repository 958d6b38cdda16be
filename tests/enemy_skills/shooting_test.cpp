/*
 * Runs the shooting skills through their own timers and checks the bullets that result: their
 * headings, number, speed and lifetime. Each case writes a skill as XML, waits for a use and then
 * reads the bullets on the field, so those from an earlier case or volley must be gone or counted
 * in. Headings come back in firing order, which the fan and ring cases rely on.
 */
#include "enemy_skills/common/barrage.h"
#include "enemy_skills/skill_rig.h"

namespace ww::enemy_skills {
namespace {

using testing::FloatNear;
using testing::IsEmpty;
using testing::Pointwise;
using testing::SizeIs;

class ShootingTest : public SkillRig {
protected:
    // The cooldown of 9 leaves time to examine one volley before the next begins.
    void ArmBullet(std::string_view fields, EnemyType type = EnemyType::Special) {
        Arm(fmt::format(R"(<Bullet id="skill" bulletObject="enemy_skills/bullets:EnemyBullet" skillCooldown="9" {}/>)",
                        fields),
            type);
    }

    void ArmBarrage(std::string_view fields) {
        Arm(fmt::format(R"(<Barrage id="skill" pool="." skillCooldown="3" {}/>
                           <ObjectPool prefab="enemy_skills/bullets:EnemyBullet"/>)",
                        fields));
    }
};

TEST_F(ShootingTest, AFanSpreadsFromTheLineToTheHero) {
    // A wayCount of 0 still fires one bullet. An odd count puts one on the line and the rest in
    // pairs, while an even count leaves the line empty. In the last case rotateDegree does not
    // turn the whole fan: it pushes each shot 5 degrees further from the line, so -15 becomes -20
    // and 15 becomes 20.
    const std::pair<std::string, std::vector<float>> cases[] = {
        {R"(wayCount="0" wayDegree="20")", {0}},
        {R"(wayCount="3" wayDegree="15")", {0, -15, 15}},
        {R"(wayCount="4" wayDegree="15")", {15, -15, 30, -30}},
        {R"(wayCount="3" wayDegree="15" rotateDegree="5")", {5, -20, 20}},
    };
    for (const auto& [fields, angles] : cases) {
        ArmBullet(fields);
        WaitForUse();
        // The hero is straight below the caster, so measuring from 180 makes the line to the hero
        // read as 0.
        EXPECT_THAT(Headings(180), Pointwise(FloatNear(0.01f), angles)) << fields;
        Clear();
    }
}

TEST_F(ShootingTest, OnlyTheStrongFireFromOffScreenAndOnlyABossCannotBeSwatted) {
    for (const EnemyType type : {EnemyType::Special, EnemyType::Elite, EnemyType::Boss}) {
        ArmBullet("", type);
        // Arming puts the caster at its usual spot, so it has to be moved off screen after that
        // and before its first use.
        foe->SetPosition({10, 0});
        WaitForUse();
        const auto bullets = All<EnemyProjectile>();
        ASSERT_THAT(bullets, SizeIs(type == EnemyType::Special ? 0 : 1));
        for (const auto& bullet : bullets) {
            EXPECT_EQ(bullet->IgnoreRemove, type == EnemyType::Boss);
            EXPECT_EQ(bullet->remainTime, type == EnemyType::Boss ? 10 : 1.75f);
        }
        Clear();
    }
}

TEST_F(ShootingTest, APauseDelaysAVolleyAndAStopEndsIt) {
    // A maxCount of 2.5 comes out as three shots. The custom duration of 0 keeps bullets from
    // expiring, so Headings counts all shots fired so far.
    ArmBullet(R"(maxCount="2.5" shootDelay="0" useCustomBulletDuration="true" bulletDuration="0")");
    WaitForUse();
    Battle().SetIsPause(true);
    Wait(1);
    EXPECT_THAT(Headings(), SizeIs(1));
    Battle().SetIsPause(false);
    Wait(1);
    EXPECT_THAT(Headings(), SizeIs(3));

    WaitForUse();
    skill->DestroySkill(false);
    Wait(10);
    // Three from the first volley and one from the second, which was stopped right after its first
    // shot.
    EXPECT_THAT(Headings(), SizeIs(4));
}

TEST_F(ShootingTest, EachBulletOfARingStraysAtMostItsShareOfTheGap) {
    ArmBarrage(R"(disabled="false" countPerFire="12" randomPower="0.5")");
    WaitForUse();
    const auto bullets = All<EnemyProjectile>();
    ASSERT_THAT(bullets, SizeIs(12));
    std::set<int> strays;
    for (int i = 0; i < 12; ++i) {
        // Bullet i nominally points 30 * i degrees on from straight down; undoing that leaves its
        // stray. The gap of 30 times a randomPower of 0.5 allows 0 to 15 degrees, to one side,
        // which is 7.5 either way of 7.5.
        const float stray = Heading(Rotated(bullets[i]->Dir, 180 - 30.f * static_cast<float>(i)));
        EXPECT_THAT(stray, FloatNear(7.5f, 7.51f));
        strays.insert(RoundToInt(stray));
    }
    // Several different whole degrees show that each bullet draws its own stray instead of sharing
    // one for the ring.
    EXPECT_GT(strays.size(), 3);
}

TEST_F(ShootingTest, ABarrageIsSilentWhenDisabledEmptyOrNeverStarted) {
    // The first case leaves disabled unset, and that alone keeps it silent. Both cases still count
    // a use, so WaitForUse returns although nothing is fired.
    for (const char* fields : {R"(countPerFire="6")", R"(disabled="false" countPerFire="0")"}) {
        ArmBarrage(fields);
        WaitForUse();
        EXPECT_THAT(Headings(), IsEmpty()) << fields;
        Clear();
    }
    // With an empty list the skill is in no rotation and is never started, so the direct call to
    // ShootOnce has to do nothing.
    Arm(R"(<use template="enemy_skills/hazards:Rings"><Barrage countPerFire="6"/></use>)", EnemyType::Special, "");
    skill.As<Barrage>()->ShootOnce({});
    EXPECT_THAT(Headings(), IsEmpty());
}

TEST_F(ShootingTest, ABarrageIgnoresTheRotationAndItsBulletsOutliveTheCaster) {
    ArmBarrage(R"(disabled="false" countPerFire="4" shootSpeed="6" damage="2")");
    WaitForUse();
    const float firstUse = Time::Now();
    skill->DestroySkill(false);
    // Stopping and restarting does not reset the clock: the second use still comes 3 s after the
    // first.
    skill->StartSkill(*foe, Hero());
    WaitForUse();
    EXPECT_NEAR(Time::Now() - firstUse, 3, 0.05f);

    // The caster dies just after its second ring. One bullet in each ring of four flies down at
    // the hero and needs 1 s for 6 units at speed 6, so the last hit lands after the death. Two
    // hits of 2 * 10 make 40.
    Strike(kCasterHealth);
    Wait(1.3f);
    EXPECT_FALSE(foe->Self().Active());
    EXPECT_EQ(HealthLost(), 2 * 2 * kCasterDamage);
}

class ChimeraTest : public SkillRig {
protected:
    ChimeraTest() {
        Arm(R"(<KimeraBullet id="skill" bulletObject="enemy_skills/bullets:EnemyBullet" skillCooldown="2" maxCount="40"
                             shootDelay="0.02" shootSpeed="1"/>
               <Animator controller="enemies/chimera"/>)");
        // Each test therefore begins inside the first volley, which takes about 0.8 s for 40
        // shots.
        WaitForUse();
    }

    void WaitForShots(size_t count) {
        WaitUntil([&] { return All<EnemyProjectile>().size() >= count; }, "shots");
    }
};

TEST_F(ChimeraTest, StandsToFireAheadOfTheHeroAndRestsAFullCooldown) {
    EXPECT_TRUE(foe->forceOverrideVel);
    HoldKey(Key::Right, true);
    WaitForShots(1);
    // The aim leads a moving hero by half a second of its current speed.
    const Vec2 ahead = Hero().Position() + kRight * (Hero().FinalMoveSpeed() * 0.5f);
    EXPECT_NEAR(Headings().front(), Heading(ahead - kSpot), 1);

    WaitUntil([&] { return !foe->forceOverrideVel; }, "its release");
    const float released = Time::Now();
    WaitForUse();
    // The cooldown of 2 counts from the end of the volley, when the caster may move again, not
    // from the use before.
    EXPECT_NEAR(Time::Now() - released, 2, 0.05f);
}

TEST_F(ChimeraTest, OnlyWhenWoundedAreSomeShotsFastOrHoming) {
    const auto count = [](auto matches) { return std::ranges::count_if(All<EnemyProjectile>(), matches); };
    const auto isFast = [](const Ref<EnemyProjectile>& shot) { return shot->Speed > 2.5f; };
    const auto homes = [](const Ref<EnemyProjectile>& shot) { return shot->TraceTime < Projectile::kStraight; };
    WaitForShots(40);
    EXPECT_EQ(count(isFast) + count(homes), 0);

    // Leaves the caster with 1 health.
    Strike(kCasterHealth - 1);
    WaitForUse();
    // This counts bullets on the field, not shots fired, so the first volley must have expired by
    // now.
    WaitForShots(40);
    // About half of the 40 are expected to be fast and about half to home; the margin of 10
    // absorbs the random draw.
    EXPECT_NEAR(count(isFast), 20, 10);
    EXPECT_NEAR(count(homes), 20, 10);
}

}  // namespace
}  // namespace ww::enemy_skills
