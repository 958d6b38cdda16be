/*
 * Fires single enemy bullets and checks where they are, whether they still live and what they cost
 * the hero. The caster is armed with an idle skill, which gives the shots an owner without adding
 * a pattern of its own. A shot runs from Gun through the shared pool, and the handle that comes
 * back is then followed through waits. Since results are read at set moments, the order of firing,
 * waiting and moving the hero is part of each case.
 */
#include "enemy_skills/objects/enemy_trace_projectile.h"
#include "enemy_skills/shared/attack.h"
#include "enemy_skills/shared/gun.h"
#include "enemy_skills/skill_rig.h"

namespace ww::enemy_skills {
namespace {

class ProjectileTest : public SkillRig {
protected:
    ProjectileTest() { Arm(R"(<Idle id="skill"/>)"); }

    // Bullets are listed oldest first, so back() is the one just fired. This holds while a call
    // puts exactly one bullet on the field.
    Ref<EnemyProjectile> Fire(Vec2 from, Vec2 aim, const Shot& shot) {
        Gun(*skill, pool).At(from).Fire(aim, shot);
        return All<EnemyProjectile>().back();
    }

    ObjectPool& pool = PoolOf("enemy_skills/bullets:EnemyBullet");
};

TEST_F(ProjectileTest, FliesStraightUntilItsLifeIsOverOrForEver) {
    const auto mortal = Fire({3, 0}, kUp, {.speed = 4});
    // A remain of 0 means no end: this shot is still live after 11.7 s, while the default one is
    // gone by 1.7 s.
    const auto endless = Fire({4, 0}, kUp, {.speed = 1, .remain = 0});
    Wait(1.4f);
    EXPECT_THAT(mortal->Position(), IsNear(Vec2(3, 5.6f), 0.1f));
    Wait(0.3f);
    EXPECT_FALSE(mortal->IsLive());
    Wait(10);
    EXPECT_TRUE(endless->IsLive());
}

TEST_F(ProjectileTest, HomesForTheFirstPartOfItsLifeAndKeepsItsCourseThroughAPause) {
    // The hero is to the right of a bullet that sets out upwards, so a growing x velocity can come
    // only from homing.
    const auto bullet = Fire({-12, 0}, kUp, {.speed = 2, .traceTime = 75, .remain = 2});
    Wait(0.3f);
    const Vec2 velocity = bullet->Get<Rigidbody>()->Velocity();
    EXPECT_GT(velocity.x, 5);
    Battle().SetIsPause(true);
    // The pause is longer than the bullet's whole life of 2, so neither life nor homing may count
    // paused time. Running time in this test adds up to 1.6 s, which keeps the bullet alive to the
    // end.
    Wait(3);
    Battle().SetIsPause(false);
    Wait(0.05f);
    EXPECT_GT(bullet->Get<Rigidbody>()->Velocity().x, velocity.x);

    Wait(0.25f);
    const Vec2 turningPoint = bullet->Position();
    // Homing is over by now. If it were not, the hero's new place below would bend the path;
    // instead the bullet covers 2 units to the right in 1 s, its plain speed.
    Hero().SetPosition({-10, -8});
    Wait(1);
    EXPECT_THAT(bullet->Position() - turningPoint, IsNear(Vec2(2, 0), 0.15f));
}

TEST_F(ProjectileTest, EachTypeHasItsOwnScaleAndTurn) {
    const struct {
        BulletType type;
        bool ignoreRemove;
        float scale, rotation;
    } cases[] = {{BulletType::Small, true, 0.6062f, 0}, {BulletType::Spike, true, 0.4547f, 0},
                 {BulletType::Big, false, 0.6062f, 0},  {BulletType::Big, true, 0.2425f, 0},
                 {BulletType::Skull, true, 1, 90},      {BulletType::Rock, true, 1, 0},
                 {BulletType::Aura, true, 1, -90}};
    for (const auto& [type, ignoreRemove, scale, rotation] : cases) {
        const auto bullet = Fire({5, 0}, kUp, {.speed = 1, .ignoreRemove = ignoreRemove, .type = type});
        EXPECT_NEAR(bullet->Self().Scale().x, scale, 1e-4f);
        EXPECT_NEAR(bullet->Self().Rotation(), rotation, 1e-3f);
    }
}

TEST_F(ProjectileTest, HitsOncePerBounceAndIsSpentEvenOnALockedOutHero) {
    Fire({}, kUp, {.damage = 7});
    // Both bullets start on the hero. The first hit locks the hero out, so the second costs no
    // health but is used up all the same: 7 is lost, not 14.
    Fire({}, kUp, {.damage = 7, .bounce = 1});
    Wait(0.3f);
    EXPECT_EQ(HealthLost(), 7);
    EXPECT_EQ(pool.PooledObjectCount(), 0);

    const auto bullet = Fire({5, 0}, kUp, {.damage = 10, .bounce = 3, .remain = 0});
    for (int hit = 1; hit <= 3; ++hit) {
        ASSERT_TRUE(bullet->IsLive());
        // Each visit to the origin is one hit and uses one bounce, giving totals of 17, 27 and 37.
        // The wait away from the hero lets the lockout pass before the next visit.
        bullet->SetPosition({});
        Wait(0.05f);
        bullet->SetPosition({5, 0});
        Wait(0.3f);
        EXPECT_EQ(HealthLost(), 7 + 10 * hit);
    }
    EXPECT_FALSE(bullet->IsLive());
}

TEST_F(ProjectileTest, OnlyABossesBulletCountsAsABlow) {
    std::vector<DamageCause> causes;
    Hero().OnEntityDamaged.Subscribe(&Hero(), [&](EntityBase&, EntityBase&, float amount, DamageCause cause) {
        causes.push_back(cause);
        // Returning the amount unchanged lets the damage through; the handler just records its
        // cause.
        return amount;
    });
    for (const EnemyType type : {EnemyType::Elite, EnemyType::Boss}) {
        Clear();
        Arm(R"(<Idle id="skill"/>)", type);
        EXPECT_EQ(Fire({}, kUp, {.damage = 1})->IsBoss(), type == EnemyType::Boss);
        Wait(0.1f);
    }
    EXPECT_THAT(causes, testing::ElementsAre(DamageCause::Bullet, DamageCause::Hit));
}

TEST_F(ProjectileTest, ASpikeBouncesOffTheArenaWhileItHasBounces) {
    // The right edge is at x = 8. From x = 6 at speed 5, the bouncing spike goes 2 units out and 3
    // back, ending at 5; the one without bounces passes through to 11.
    Battle().clampRect = {Rect::Around({}, Vec2(16))};
    const auto bouncing = Fire({6, -3}, kRight, {.speed = 5, .bounce = 7, .type = BulletType::Spike});
    const auto spent = Fire({6, -4}, kRight, {.speed = 5, .type = BulletType::Spike});
    Wait(1);
    EXPECT_THAT(bouncing->Position(), IsNear(Vec2(5, -3), 0.3f));
    EXPECT_THAT(spent->Position(), IsNear(Vec2(11, -4), 0.15f));
}

TEST_F(ProjectileTest, ASecondFadeDoesNotReachIntoItsNextFlight) {
    const auto bullet = Fire({5, 0}, kUp, {});
    bullet->ReturnBullet();
    // The second request must not replace the first, so the bullet has to be back within 0.2 s,
    // not 0.4 s.
    bullet->RemoveBullet(0.4f);
    WaitUntil([&] { return !bullet->IsLive(); }, "its return", 0.2f);

    ASSERT_EQ(Fire({5, 0}, kUp, {}), bullet);
    // This outlasts the 0.4 s of the second request, so a fade left over from the last flight
    // would show up as a dead or half transparent bullet.
    Wait(1);
    EXPECT_TRUE(bullet->IsLive());
    EXPECT_EQ(bullet->Self().GetInChildren<SpriteRenderer>()->Alpha(), 1);
}

TEST_F(ProjectileTest, ATraceBulletSetsOutStraightThenHomesOrExpires) {
    ObjectPool& tracers = PoolOf("enemy_skills/bullets:TraceBullet");
    auto& near = Place<EnemyTraceProjectile>(tracers, {-6, 0});
    auto& far = Place<EnemyTraceProjectile>(tracers, {-90, 0});
    near.Init(*skill, kRight, 9, 2, 0, false);
    far.Init(*skill, kUp, 9, 2, 0, false);
    Wait(0.7f);
    // Still on its first course: speed 2 for 0.7 s is 1.4 upwards, with no pull towards the hero
    // yet.
    EXPECT_THAT(far.Position(), IsNear(Vec2(-90, 1.4f), 0.1f));
    Wait(2.2f);
    EXPECT_EQ(HealthLost(), 9);
    EXPECT_FALSE(near.IsLive());
    EXPECT_GT(far.Position().x, -80);
    Wait(0.7f);
    EXPECT_EQ(tracers.PooledObjectCount(), 0);
}

}  // namespace
}  // namespace ww::enemy_skills
