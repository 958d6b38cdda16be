/*
 * Covers skills that call in other enemies, from circles that open into minions to guards that
 * orbit their caster. A use plays the caster's clip, the clip's events run the skill, circles
 * appear and minions then step out of them, so each test waits for the stage it wants to look at.
 * Minions are read from the hero's list of targets, circles from the battle's children. What
 * happens to both when the caster stops or dies is tested as well.
 */
#include "enemy_skills/objects/enemy_summoner.h"
#include "enemy_skills/skill_rig.h"
#include "engine/core/random.h"

namespace ww::enemy_skills {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

class SummoningTest : public SkillRig {
protected:
    // Minions come from the pool on the skill object itself, circles from the one on its child,
    // which summonerPool names.
    static std::string Circles(std::string_view kind, std::string_view fields) {
        return fmt::format(R"(<object name="Skill" id="skill">
                                <{} summonInfo="9010" pool="." summonerPool="Circles" {}/>
                                <ObjectPool prefab="enemies/body:Enemy"/>
                                <object name="Circles"><ObjectPool prefab="enemy_skills/hazards:SummonCircle"/></object>
                              </object>)",
                           kind, fields);
    }

    // The event list ties the clip to the skill: its events call RunSkill and EndSkill. Without
    // them a use would play the clip but summon nothing.
    void ArmSummon(std::string_view fields, std::string_view rotation = R"(<item skill="#skill"/>)") {
        Arm(Circles("Summon", fields) + R"(<Animator controller="enemies/bog_witch"/>)", EnemyType::Special,
            fmt::format(R"(<enemySkills>{}</enemySkills>
                           <eventList><item value="#skill.RunSkill"/><item value="#skill.EndSkill"/></eventList>)",
                        rotation));
    }

    /// Until the clip of the next use has let the summon begin.
    void WaitForCast() {
        WaitForUse();
        Wait(0.95f);
    }

    static std::vector<Vec2> CirclePlaces() {
        std::vector<Vec2> places;
        for (const auto& circle : All<EnemySummoner>()) places.push_back(circle->Position());
        return places;
    }

    /// The rig's own enemy is not among the hero's targets, so these are what it has called.
    static EnemyList Minions() { return Battle().TargetEntity(); }
};

TEST_F(SummoningTest, ScatteredCirclesBringMinionsOfTheStageEachWithThreeBullets) {
    // A summonCount of 11.5 comes out as 12 circles. The random radius of 2 is a full width, so
    // they are 2 to 4 units from the caster.
    ArmSummon(R"(skillCooldown="9" summonCount="11.5" summonRadius="3" summonRandomRadius="2"
                 bulletObject="enemy_skills/bullets:EnemyBullet")");
    WaitForCast();
    Wait(0.3f);
    ASSERT_THAT(CirclePlaces(), SizeIs(12));
    for (const Vec2 place : CirclePlaces()) EXPECT_NEAR(Distance(place, kSpot), 3, 1);

    WaitUntil([] { return !Minions().empty(); }, "a minion");
    EXPECT_EQ(Minions().front()->MaxHealth, Battle().stageData.stageInfo.baseHealth);
    // Turns are random, so headings are taken relative to the oldest bullet. Other circles may
    // have opened too; the first three belong to the first one.
    auto headings = Headings(Headings().front());
    headings.resize(3);
    EXPECT_THAT(headings, testing::Pointwise(testing::FloatNear(0.01f), {0.f, 120.f, -120.f}));
    Wait(1);
    EXPECT_THAT(Minions(), SizeIs(12));
    EXPECT_THAT(CirclePlaces(), IsEmpty());
}

TEST_F(SummoningTest, ACirclesThreeBulletsStartAHundredAndThirtyFiveDegreesShortOfItsRandomTurn) {
    ArmSummon(R"(skillCooldown="9" summonCount="1" summonRadius="3" bulletObject="enemy_skills/bullets:EnemyBullet")");
    WaitForCast();
    ASSERT_THAT(All<EnemySummoner>(), SizeIs(1));
    EnemySummoner& circle = *All<EnemySummoner>().front();
    constexpr uint64_t kSeed = 7;
    // A stream with the same seed foretells the turn the circle will draw. This works only if that
    // turn is the first draw after seeding, so nothing random may come between Seed and Summon.
    const float turn = RandomStream(kSeed).Range(0.f, 360.f);
    Random::Seed(kSeed);
    circle.Summon();

    std::vector<Vec2> directions;
    for (const auto& bullet : All<EnemyProjectile>())
        if (Distance(bullet->Position(), circle.Position()) < 0.5f) directions.push_back(bullet->Dir);
    // The three are 120 degrees apart, starting at turn - 135: next come turn - 15 and turn + 105.
    EXPECT_THAT(directions, testing::UnorderedElementsAre(IsNear(Direction(turn - 135), 0.001f),
                                                          IsNear(Direction(turn - 15), 0.001f),
                                                          IsNear(Direction(turn + 105), 0.001f)));
}

TEST_F(SummoningTest, ASquareBoxesTheHeroIn) {
    ArmSummon(R"(skillCooldown="9" summontype="Square")");
    WaitForCast();
    const auto places = CirclePlaces();
    EXPECT_THAT(places, SizeIs(8));
    // Four turns of a corner and of an edge midpoint give the eight cells around the hero, with
    // the middle left free.
    for (const Vec2 corner : {Vec2(1.2f, 1.2f), Vec2(0, 1.2f)})
        for (const float turn : {0.f, 90.f, 180.f, 270.f})
            EXPECT_THAT(places, Contains(IsNear(Rotated(corner, turn), 0.01f)));
}

TEST_F(SummoningTest, ALineEndsWhereItsOrbDoesAndTheNextOneStillComes) {
    ArmSummon(R"(skillCooldown="3" useManualEnd="true" summontype="Straight" summonCount="9" summonDelay="0.25"
                 straightSkillBulletObject="enemy_skills/bullets:SummonOrb")");
    for (int use = 0; use < 2; ++use) {
        WaitForCast();
        Wait(0.8f);
        const auto places = CirclePlaces();
        ASSERT_THAT(places, SizeIs(3));
        // The line runs down from the caster in steps of 2.5: at 0, 2.5 and 5 units.
        for (int i = 0; i < 3; ++i) EXPECT_THAT(places[i], IsNear(kSpot - kUp * (2.5f * static_cast<float>(i)), 0.6f));
        Wait(0.7f);
        // Taking the orb away must end the line early, well short of its nine circles, and release
        // the skill. Otherwise the second pass would not find exactly three circles again.
        skill->skillObjectPool->ReturnAllObject();
    }
}

TEST_F(SummoningTest, HitsSummonAtMostOncePerCooldown) {
    ArmSummon(R"(skillCooldown="5" summonOnHit="true" summonCount="1" summonRadius="3")");
    // Longer than the cooldown, to show that time alone summons nothing without a hit.
    Wait(8);
    EXPECT_THAT(Minions(), IsEmpty());
    // The hits span 9 s, so with a cooldown of 5 the first one summons, and then one about 5 s
    // later.
    for (int hit = 0; hit < 36; ++hit) {
        Strike(1);
        Wait(0.25f);
    }
    EXPECT_THAT(Minions(), SizeIs(2));
}

TEST_F(SummoningTest, MinionsOutlastTheRotationButNotTheirCaster) {
    ArmSummon(R"(skillCooldown="2" summonCount="2" summonRadius="3")");
    WaitForCast();
    skill->DestroySkill(false);
    // Another use still arrives after DestroySkill(false). The two minions counted next are from
    // the first cast, and the second cast has begun when the caster dies.
    WaitForCast();
    ASSERT_THAT(Minions(), SizeIs(2));

    Strike(kCasterHealth);
    EXPECT_THAT(Minions(), IsEmpty());
    EXPECT_THAT(CirclePlaces(), IsEmpty());
    // Longer than the cooldown of 2, so a cast that survived its caster would have left something
    // in the special pool.
    Wait(2.5f);
    EXPECT_THAT(Battle().waveManager->specialEnemyPool, IsEmpty());
}

TEST_F(SummoningTest, ACasterCanDieBeforeItsSummonHasEverStarted) {
    for (const char* kind : {"Summon", "HushSummon"}) {
        // The empty first item keeps the rotation from reaching the skill before the strike, so
        // the death has to cope with a skill that was never started.
        Arm(Circles(kind, ""), EnemyType::Special, R"(<enemySkills><item/><item skill="#skill"/></enemySkills>)");
        Strike(kCasterHealth);
        Wait(0.5f);
        EXPECT_FALSE(foe->Self().Active());
    }
}

TEST_F(SummoningTest, TheBellStaysPutAndHoldsItsMinionsUntilItTolls) {
    Arm(Circles("HushSummon", R"(startDelay="4" skillCooldown="20" summonCooldown="5" summonCount="3" summonDelay="0.2"
                                 summonRadius="4")") +
        R"(<Animator controller="enemies/hush_bell"/><object name="Toll"><SpriteRenderer/></object>)");
    // A push this strong would carry an ordinary body away; the bell must not move at all.
    foe->SetOnceVelocity({20, 0});
    // The first use is the toll, after the start delay of 4 s. The first batch is already out by
    // then: three minions, 0.2 s apart.
    WaitForUse();
    EXPECT_THAT(foe->Position(), IsNear(kSpot, 0.01f));
    ASSERT_THAT(Minions(), SizeIs(3));
    std::vector<Vec2> places;
    for (const auto& minion : Minions()) {
        places.push_back(minion->Position());
        EXPECT_NEAR(Distance(places.back(), kSpot + Vec2(0, 1.25f)), 4, 0.3f);
    }

    Wait(2);
    // Once released, each minion walks off. The comparison by index needs all three alive and the
    // list in the same order.
    for (int i = 0; i < 3; ++i) EXPECT_GT(Distance(Minions()[i]->Position(), places[i]), 1);
    // The batch that was due at 5.6 s is left out; the next comes at 10.6 s.
    Wait(4.4f);
    // About 10.4 s have passed since the start, just before the next batch.
    EXPECT_THAT(Minions(), SizeIs(3));
    Wait(2);
    EXPECT_THAT(Minions(), SizeIs(6));
}

class GuardTest : public SummoningTest {
protected:
    // The tests below count on four guards being out at this moment. The cooldown of 30 keeps a
    // second batch away.
    GuardTest() {
        Arm(R"(<BossSummon id="skill" summonObject="enemies/elites:WardShield" summonInfo="9011" skillCooldown="30"
                           summonCount="6" summonDelay="0.1" maxCount="3"/>)");
        WaitForUse();
        Wait(1.5f);
    }
};

TEST_F(GuardTest, GuardsCircleClockwiseAndHurtWhomTheyTouch) {
    ASSERT_THAT(Minions(), SizeIs(4));
    const Ref<Enemy> guard = Minions().front();
    ASSERT_TRUE(guard->IsSpawned());
    const Vec2 offset = guard->Position() - kSpot;
    foe->SetPosition({5, 3});
    Wait(0.5f);
    // Guards turn about the caster's current place, so the offset moves along with it. Negative
    // angles are clockwise: 90 degrees per second over 0.55 s is 49.5 degrees.
    EXPECT_THAT(guard->Position(), IsNear(Vec2(5, 3) + Rotated(offset, -0.55f * 90), 0.1f));

    EXPECT_EQ(guard->Damaged({.damage = 1000, .damager = Battle().player}), 0);
    Hero().SetPosition(guard->Position());
    Wait(0.1f);
    EXPECT_EQ(HealthLost(), Battle().stageData.stageInfo.baseDamage);
}

TEST_F(GuardTest, TheCasterTakesHalfDamageWhileAnyIsOut) {
    // Half in total, not half per guard: four guards still let 50 of 100 through.
    EXPECT_EQ(Strike(100), 50);
    WaitUntil([] { return Minions().empty(); }, "the guards to wear off");
    Wait(0.3f);
    EXPECT_EQ(Strike(100), 100);
}

TEST_F(GuardTest, ACasterThatFellGuardedIsNeitherWeakerNorStrongerInItsNextLife) {
    ASSERT_EQ(Strike(100), 50);
    Respawn();
    // The guards of its last life are still out.
    ASSERT_THAT(Minions(), SizeIs(4));
    Wait(0.3f);
    // The old guards go on protecting the new life, once and not twice: 50, not 25. When they
    // leave, the damage returns to 100, so the halving is not undone twice either.
    EXPECT_EQ(Strike(100), 50);
    WaitUntil([] { return Minions().empty(); }, "the guards to wear off", 20);
    Wait(0.3f);
    EXPECT_EQ(Strike(100), 100);
}

}  // namespace
}  // namespace ww::enemy_skills
