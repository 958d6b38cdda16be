// The weapons that come with equipment: gun, blade, spear and bat.
#include "enemy_skills/shared/gun.h"
#include "skills/active/xgun_laser.h"
#include "support/weapon_test.h"

namespace ww::skills {
namespace {

using enum SkillID;
using testing::ElementsAre;
using testing::SizeIs;
using testing::UnorderedElementsAre;
using MainWeaponTest = WeaponTest;

// The row asks for two rings and the legend doubles the series, so four rings come out in all. The
// pause falls after the first, and the rest must carry on where they stopped.
TEST_F(MainWeaponTest, GunRingsTurnOnThroughALegendsSecondSeriesAndAPause) {
    SkillBase& gun = Give(IA_XGun, 3, {{1, 9}, {2, 2}, {3, 0.2f}});
    gun.specialAttack = true;
    EXPECT_THAT(Headings(Launches(gun, 0.1f)), ElementsAre(45, 135, 225, 315));

    Battle().SetIsPause(true);
    EXPECT_THAT(Launches(gun, 1), SizeIs(0));
    Battle().SetIsPause(false);
    // Every ring is turned 15 degrees further than the last, from 45 to 60, 75 and 90, and the
    // second series does not start again at 45. The final heading is 360, written as 0.
    EXPECT_THAT(Headings(Launches(gun, 1.3f)), ElementsAre(60, 150, 240, 330, 75, 165, 255, 345, 90, 180, 270, 0));
    EXPECT_TRUE(gun.isRunning) << "a series ends with three delays";
    Wait(0.4f);
    EXPECT_FALSE(gun.isRunning);
}

TEST_F(MainWeaponTest, TheEvolvedGunOpensWithASalvoAndAlternatesItsStars) {
    const auto stars = Launches(Give(IA_XGun, 6, {{1, 9}, {2, 3}}), 2);
    ASSERT_THAT(stars, SizeIs(5 * 12));
    const auto look = [&](int ring) { return stars[ring * 12].object->Get<SpriteRenderer>()->GetSprite(); };
    const int firstAngles[] = {45, 90, 45, 55, 65};
    // The stars of a ring stand 30 degrees apart. Star 11 of the fourth ring, for instance, has 55
    // + 330 = 385, which is 25.
    for (int i = 0; i < 5 * 12; ++i) EXPECT_EQ(stars[i].heading, (firstAngles[i / 12] + i % 12 * 30) % 360) << i;
    for (int ring = 1; ring < 5; ++ring) EXPECT_EQ(look(ring) == look(0), ring % 2 == 0) << ring;
}

TEST_F(MainWeaponTest, AStarAddsTheMainWeaponBonusAndIsSpentOnTheFirstBody) {
    const Enemy &near = Post(Direction(45) * 2.f), &far = Post(Direction(45) * 4.f);
    // In these tests a factor of 1 costs an enemy 100. The bonus adds 0.5 to the row's 0.5 and so
    // makes 100; multiplying would make 75.
    Hero().targetSkillDamageMultiply = 1.5f;
    Give(IA_XGun, 3, {{0, 0.5f}, {1, 9}, {2, 1}});
    Wait(1);
    EXPECT_EQ(Lost(near), 100);
    EXPECT_EQ(Lost(far), 0);
}

TEST_F(MainWeaponTest, ALaserSweepsRoundTheGunAndEndsItsUse) {
    const Enemy &swept = Post({-4, 0}), &spared = Post({4, 0});
    SkillBase& gun = Give(IA_XGun, 2);
    // With the gun's own timer stopped only the laser can hurt anyone. The flag is set by hand
    // because the laser has to clear it at its end.
    gun.StopTimerFunction();
    gun.isRunning = true;
    gun.Self().Child("Lasers").Get<ObjectPool>()->GetObject<XGunLaser>({}).Init(gun, 1, 10, 160);
    Wait(2);
    EXPECT_EQ(Lost(swept), 10);
    EXPECT_EQ(Lost(spared), 0);
    EXPECT_FALSE(gun.isRunning);
}

TEST_F(MainWeaponTest, AFanIsCentredOnTheFacingAndALegendAddsTwoWaves) {
    Hero().Direction = -kRight;
    SkillBase& katana = Give(IA_Katana, 3, {{1, 0.1f}, {2, 3}});
    katana.specialAttack = true;
    const auto waves = Launches(katana, 1);
    ASSERT_THAT(waves, SizeIs(5));
    // The angles are multiples of 7.5 degrees, so they are doubled to be compared as whole
    // numbers: -30 stands for -15 degrees.
    std::vector<int> halfDegrees;
    for (const Launch& wave : waves) {
        const float angle = wave.object->Self().Rotation() - 90;
        halfDegrees.push_back(RoundToInt(angle * 2));
        EXPECT_LT(Distance(wave.position, Hero().Position() + Vec2{-0.5f, -angle * 0.05f}), 1e-3f) << angle;
    }
    EXPECT_THAT(halfDegrees, UnorderedElementsAre(-30, -15, 0, 15, 30));

    // The row says 0.1, but the cooldown is 2.4 at level 3 and grows by 0.2 with each upgrade.
    for (const float cooldown : {2.4f, 2.6f, 2.8f, 3.f}) {
        EXPECT_FLOAT_EQ(katana.skillCooldown, cooldown) << "whatever the sheet says";
        katana.UpgradeSkill();
    }
}

TEST_F(MainWeaponTest, EveryThirdEvolvedSlashGoesAheadBehindRightAndLeft) {
    // At a cooldown of 3 seconds, 10.5 seconds hold four uses. The third gives the headings 0,
    // 180, 270 and 90; the others give a single 0.
    EXPECT_THAT(Headings(Launches(Give(IA_Katana, 6, {{2, 1}}), 10.5f)), ElementsAre(0, 0, 0, 180, 270, 90, 0));
}

TEST_F(MainWeaponTest, TheSpearKeepsItsAimAndJabsOncePerDelayUntilItFades) {
    const Enemy &ahead = Post({0, -2.5f}), &behind = Post({0, 2.5f});
    Hero().Direction = -kUp;
    Hero().Health = 100;
    const SkillBase& spear = Give(IA_Spear, 3, {{0, 1}, {1, 9}, {2, 0.5f}, {4, 0.28f}, {5, 1}});
    // Two frames let the spear take its aim downwards. The hero turns round only then, and the
    // enemy below must still be the one that is hit.
    Step(2);
    Hero().Direction = kUp;
    Wait(0.9f);
    EXPECT_TRUE(spear.isRunning);
    Wait(1);
    EXPECT_FALSE(spear.isRunning);
    EXPECT_EQ(Lost(ahead), 3 * 100);
    EXPECT_EQ(Lost(behind), 0);
    EXPECT_EQ(Hero().Health, 100) << "only the evolved spear heals";
}

TEST_F(MainWeaponTest, TheEvolvedLegendSpearHealsByItsJabsAndEndsInAnUnbookedPush) {
    const Enemy& ahead = Post({0, 2.5f});
    const Enemy &behind = sandbox.Spawn(kMonster, {0, -2}), &beyond = Post({0, -4});
    Hero().Health = 100;
    SkillBase& spear = Give(IA_Spear, 6, {{0, 1}, {1, 9}, {2, 0}, {3, 0.5f}, {4, 5}, {5, 0.25f}});
    spear.specialAttack = true;
    WaitUntil([&] { return Lost(behind) > 0; }, "the push", 1);
    EXPECT_EQ(behind.OnceVelocity(), Vec2(0, -10));
    EXPECT_EQ(Lost(beyond), 0);
    EXPECT_EQ(Lost(ahead), 100);
    // Only the jab at the enemy ahead is booked, not what the push took. A quarter of that 100
    // heals the hero from 100 to 125.
    EXPECT_EQ(Sandbox::Booked(spear), 100);
    EXPECT_EQ(Hero().Health, 125);
}

TEST_F(MainWeaponTest, SpearAndBatSwatBulletsUnlessTheseIgnoreIt) {
    using namespace enemy_skills;
    // The gun needs an enemy's skill as its owner, so an elite is put far from the fight to lend
    // one.
    const auto caster = Post({0, 30}, kElite).Self().GetInChildren<EnemySkillBase>();
    Gun gun(*caster, Prefab("enemy_skills/bullets:EnemyBullet"));
    ObjectPool& bullets = ObjectMgr::Instance().GetPool("EnemyBullet");
    for (const SkillID id : {IA_Spear, IA_Bat}) {
        for (const bool ignore : {false, true}) gun.At({0, 2}).Fire(kUp, {.ignoreRemove = ignore, .remain = 9});
        SkillBase& weapon = Give(id, 2);
        Wait(0.5f);
        const auto left = bullets.GetActiveObjects<Projectile>();
        ASSERT_THAT(left, SizeIs(1)) << ToString(id);
        EXPECT_TRUE(left[0]->IgnoreRemove);
        weapon.DestroySkill();
        // The bullet that was spared must go back before the next weapon's turn, or two would be
        // left then.
        bullets.ReturnAllObject();
    }
}

TEST_F(MainWeaponTest, TheBatKnocksBackWhatIsInFrontAndTheLegendAllRound) {
    const Enemy &ahead = sandbox.Spawn(kMonster, {2, 0}), &behind = Post({-2, 0});
    Hero().Direction = kRight;
    SkillBase& bat = Give(IA_Bat, 4, {{0, 1}, {1, 1}});
    WaitUntil([&] { return Lost(ahead) > 0; }, "the swing", 0.2f);
    EXPECT_NEAR(ahead.OnceVelocity().x, 9, 0.01f);
    Wait(0.5f);
    EXPECT_EQ(Lost(ahead), 100);
    EXPECT_EQ(Lost(behind), 0);
    EXPECT_THAT(Out(bat), SizeIs(0));

    bat.specialAttack = true;
    Wait(1);
    EXPECT_EQ(Lost(behind), 100);
}

TEST_F(MainWeaponTest, AKillingBlowFreesASoulThatStrikesOnceButAnEliteHasNone) {
    Post({-1.5f, 2}, kMonster, 1);
    Enemy &elite = Post({2, 1}, kElite), &prey = Post({-5, 4});
    const SkillBase& bat = Give(IA_Bat, 6, {{0, 1}, {1, 9}, {2, 2}});
    const auto souls = Launches(bat, 0.15f);
    EXPECT_EQ(Lost(elite), 100);
    ASSERT_THAT(souls, SizeIs(1));
    // With the elite out of the way, the soul has only the prey to go for. The swing hit both it
    // and the monster, but only the monster died.
    elite.SetPosition({0, -30});
    Wait(3);
    EXPECT_EQ(Lost(prey), 100);
    EXPECT_THAT(Out(bat), SizeIs(0));
}

TEST_F(MainWeaponTest, SoulsAreCappedAndOneOnTheHeroStaysThere) {
    Enemy& onHero = Post({0, 0.1f}, kMonster, 1);
    // As a trigger the enemy's collider does not push, so the hero can stand exactly on it. The
    // soul then starts at no distance from him, where no direction can be worked out.
    onHero.spriteCollider->SetTrigger(true);
    Hero().SetPosition(onHero.HeartPos());
    SkillBase& bat = Give(IA_Bat, 6, {{1, 2}, {2, 5}});
    bat.specialAttack = true;
    Wait(0.5f);
    ASSERT_THAT(Out(bat), SizeIs(1));
    EXPECT_LT(Distance(Out(bat)[0]->Position(), Hero().Position()), 1e-3f);

    sandbox.SpawnCrowd(100, {.health = 1});
    size_t most = 0;
    // The count is taken every frame, because a look at the end would miss the peak. The peak must
    // equal the cap, so the cap is both reached and kept.
    for (int frame = 0; frame < 150; ++frame, Step()) most = std::max(most, Out(bat).size());
    EXPECT_EQ(most, 75u);
}

}  // namespace
}  // namespace ww::skills
