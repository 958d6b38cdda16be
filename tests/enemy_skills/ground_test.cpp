/*
 * Tests what enemies leave on the ground: dynamite, bombs, patches and traps. Most tests arm a
 * caster from markup, wait for a use, move the hero or the caster and then read the health lost at
 * chosen moments. Moving them after the use shows whether an object keeps the place where it was
 * laid. The pools are shared between uses, so several tests also check that a reused object has
 * forgotten its last one.
 */
#include "enemy_skills/objects/enemy_barrier.h"
#include "enemy_skills/objects/enemy_bomb.h"
#include "enemy_skills/objects/enemy_trap.h"
#include "enemy_skills/skill_rig.h"

namespace ww::enemy_skills {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class GroundTest : public SkillRig {
protected:
    // The fuse is fixed at 1.5 seconds, so the cooldown decides whether fuses overlap: 2 keeps
    // them apart and 1 lets two burn together.
    void ArmDynamite(float cooldown) {
        Arm(fmt::format(R"(<use template="enemy_skills/hazards:Charge" id="skill">
                             <Dynamite useOnStart="true" startDelay="0.1" skillCooldown="{}" explodeTime="1.5" size="0.5" damage="33"/>
                           </use>)",
                        cooldown));
    }
};

TEST_F(GroundTest, DynamiteDealsItsOwnAmountOnlyOnTheMarkEvenOnceStopped) {
    ArmDynamite(2);
    WaitForUse();
    // Leaves the first mark before it goes off. The second use, two seconds after the first, then
    // marks this new place.
    Hero().SetPosition({1.6f, 0});
    WaitForUse();
    EXPECT_EQ(HealthLost(), 0);

    // The fuse already burning must outlive its skill: nothing at 1.4 seconds, 33 by 1.7.
    skill->DestroySkill(false);
    Wait(1.4f);
    EXPECT_EQ(HealthLost(), 0);
    Wait(0.3f);
    EXPECT_EQ(HealthLost(), 33);
    // Leaves and returns to show that the same blast can't hit him twice.
    Hero().SetPosition({5, 0});
    Wait(0.5f);
    Hero().SetPosition({1.6f, 0});
    Wait(0.5f);
    EXPECT_EQ(HealthLost(), 33);
}

TEST_F(GroundTest, OverlappingFusesExplodeAtTheirOwnMarksWhichAreReused) {
    ArmDynamite(1);
    WaitForUse();
    Hero().SetPosition({4, 0});
    WaitForUse();
    // Back on the first mark, whose fuse has burned for one second. It goes off within the next
    // 0.7, while the second is still burning at x = 4.
    Hero().SetPosition({});
    Wait(0.7f);
    EXPECT_EQ(HealthLost(), 33);

    // A reused mark that still told its earlier listeners would set off a blast for each.
    Wait(12);
    EXPECT_LE(PoolOf("enemy_skills/hazards:EnemyBlast").PooledObjectCount(), 1);
    Strike(kCasterHealth);
    Wait(2);
    const ObjectPool& marks = PoolOf("enemy_skills/hazards:WarningMark");
    EXPECT_EQ(marks.PooledObjectCount(), 0);
    // Over a dozen uses have been served by five marks, so they are taken again rather than made
    // anew.
    EXPECT_EQ(marks.Self().ChildCount(), 5);
}

TEST_F(GroundTest, ABombBlastsWhoeverTouchedItAndForgetsThemForItsNextUse) {
    // The skill does nothing itself; it only gives the bomb an owner.
    Arm(R"(<Idle id="skill"/>)");
    ObjectPool& bombs = PoolOf("enemy_skills/hazards:PowderBomb");
    auto& bomb = bombs.GetObject<EnemyBomb>({-3, 0});
    bomb.Init(*skill, 1, 25, 1);
    Wait(0.1f);
    // The hero touched the bomb at the start and is now twelve units from it, yet the blast still
    // finds him.
    Hero().SetPosition({9, 0});
    Wait(0.9f);
    EXPECT_EQ(HealthLost(), 0);
    Wait(0.4f);
    EXPECT_EQ(HealthLost(), 25);
    EXPECT_GT(Hero().Position().x, 9);

    // The same object must come back, or the second half would say nothing about what it
    // remembers. This time he hasn't touched it and loses nothing more.
    ASSERT_EQ(&bombs.GetObject<EnemyBomb>({-3, 0}), &bomb);
    bomb.Init(*skill, 1, 25, 1);
    Wait(1.4f);
    EXPECT_EQ(HealthLost(), 25);
    EXPECT_EQ(bombs.PooledObjectCount(), 0);
}

TEST_F(GroundTest, BombersDropARowAlongTheirWay) {
    for (const char* kind : {"Bomber", "BossBomber"}) {
        // A maxCount of 2.5 gives three bombs, 0.3 seconds apart. At 1.1 seconds all have been
        // dropped and the first, with its 1.2 second fuse, is still there.
        Arm(fmt::format(R"(<{} id="skill" bombObject="enemy_skills/hazards:PowderBomb" skillCooldown="9" maxCount="2.5"
                               shootDelay="0.3" explodeTime="1.2" size="0.3"/>)",
                        kind));
        WaitForUse();
        foe->SetPosition({3, 6});
        Wait(1.1f);
        const auto bombs = All<EnemyBomb>();
        ASSERT_THAT(bombs, SizeIs(3));
        EXPECT_THAT(bombs[0]->Position(), IsNear(kSpot, 0.01f));
        EXPECT_THAT(bombs[2]->Position(), IsNear(Vec2(3, 6), 0.01f));
        Clear();
    }
}

TEST_F(GroundTest, PatchesScatterInABandAroundTheCaster) {
    Arm(R"(<SpreadBarrier id="skill" object="enemy_skills/hazards:FoulPuddle" skillCooldown="9" count="60" duration="1"/>)");
    WaitForUse();
    const auto patches = All<EnemyBarrier>();
    ASSERT_THAT(patches, SizeIs(60));
    Vec2 sum{};
    for (const auto& patch : patches) {
        EXPECT_NEAR(Distance(patch->Position(), kSpot), 3, 1.5f);
        sum += patch->Position();
    }
    // Distance alone would allow all sixty on one side; a mean near the caster shows that they lie
    // all round.
    EXPECT_THAT(sum / 60.f, IsNear(kSpot, 1));
}

TEST_F(GroundTest, APatchWarnsAndThenHurtsFiveTimesASecondUntilItHasFaded) {
    Arm(R"(<Trace id="skill" object="enemy_skills/hazards:ThornPatch" skillCooldown="9" duration="2" damage="0.1"/>)");
    WaitForUse();
    // The caster moves off the patch, so that it isn't what hurts the hero there.
    foe->SetPosition({5, 0});
    Hero().SetPosition(kSpot);
    Wait(0.6f);
    EXPECT_EQ(HealthLost(), 0);
    Wait(1.1f);
    EXPECT_NEAR(HealthLost(), 5, 1);
    Wait(1.4f);
    EXPECT_NEAR(HealthLost(), 10, 1);
    EXPECT_THAT(All<EnemyBarrier>(), IsEmpty());
}

TEST_F(GroundTest, ATrapHurtsOnlyNearbyButAlwaysFiresItsRing) {
    // The ring deals no damage, so the loss measured is the trap's alone.
    Arm(R"(<TraceTrap id="skill" object="enemy_skills/hazards:TombTrap" barrage="#ring" skillCooldown="3" range="0.6" duration="1" damage="3"/>
           <use template="enemy_skills/hazards:Rings" id="ring"><Barrage skillCooldown="99" countPerFire="6" damage="0"/></use>)",
        EnemyType::Special,
        R"(<enemySkills><item skill="#skill"/></enemySkills>
           <enemyPhaseSkills><item skill="#ring" healthPercent="100"/></enemyPhaseSkills>)");
    // At 1.6 units the hero is out of the trap's reach and at 1.1 he is within it. In both cases
    // six bullets must start from the trap, not from the caster, who has moved away.
    for (const auto& [distance, loss] : {std::pair{1.6f, 0.f}, {1.1f, 3 * kCasterDamage}}) {
        foe->SetPosition({0, 3});
        WaitForUse();
        foe->SetPosition({5, 0});
        Hero().SetPosition({distance, 3});
        Wait(1.1f);
        EXPECT_EQ(HealthLost(), loss);
        EXPECT_THAT(All<EnemyTrap>(), IsEmpty());
        ASSERT_THAT(Headings(), SizeIs(6));
        EXPECT_THAT(All<EnemyProjectile>().front()->Position(), IsNear(Vec2(0, 3), 0.01f));
        Hero().SetPosition({});
    }
}

}  // namespace
}  // namespace ww::enemy_skills
