/*
 * Checks the space a battle takes place in: the arena's limits, targeting by screen and range,
 * walking, pickups and boxes, the ground tiles and the places where enemies appear. The sandbox
 * tests put single objects at known positions around the hero, let time pass and look at where
 * things are or how many are left in the pool. The placement tests at the end need no battle and
 * call the spawn cone and the scatter tool directly.
 */
#include "battle/entity/obstacles.h"
#include "battle/field/background_manager.h"
#include "battle/field/scenery.h"
#include "battle/item/drops.h"
#include "battle/item/item.h"
#include "battle/wave/spawn_cone.h"
#include "support/battle_test.h"
#include "support/world_test.h"

namespace ww {
namespace {

using FieldTest = SandboxTest;

TEST_F(FieldTest, TheArenaClampsOnlyItsBoundedAxesAndAStageBoundedInYIgnoresTheBossArena) {
    GameManagement& battle = Battle();
    // Equal limits leave an axis open: y is 0 to 0 here, so 50 passes through while x is held at
    // 10.
    battle.masterRect = {{{-10, 0}, {10, 0}}};
    EXPECT_EQ(InGameUtil::NeedClampedPos({12, 50}), Vec2(10, 50));
    // The last argument widens the arena, so 12 is brought back to 11 instead of 10. A position
    // already inside yields no value.
    EXPECT_EQ(InGameUtil::NeedClampedPos({12, 50}, {}, 1), Vec2(11, 50));
    EXPECT_EQ(InGameUtil::NeedClampedPos({9, 50}), std::nullopt);

    // The two rectangles overlap in x from -4 to 10. The open y takes the boss arena's 20 to 30.
    battle.clampRect = {{{-4, 20}, {14, 30}}};
    EXPECT_EQ(battle.finalRect(), (Arena{{{-4, 20}, {10, 30}}}));

    // Now that y is bounded too, the master rectangle stands alone, although clampRect is still
    // set.
    battle.masterRect = {{{-10, -5}, {10, 5}}};
    EXPECT_EQ(battle.finalRect(), battle.masterRect);
    // The point is pulled along the line to the centre until both axes fit: y needs a factor of 5
    // / 20, so (20, 20) becomes (5, 5). The perfect variant cuts each axis by itself and gives
    // (10, 5).
    EXPECT_EQ(InGameUtil::NeedClampedPos({20, 20}), Vec2(5, 5));
    EXPECT_EQ(InGameUtil::NeedPerfectClampedPos({20, 20}), Vec2(10, 5));
}

TEST_F(FieldTest, TargetingFindsTheNearestOnScreen) {
    Enemy& far = sandbox.Summon(1000, {0, 8});
    Enemy& near = sandbox.Summon(1000, {3, 0});
    // Just off the side of the screen, so it is found once the offset of 0.2 widens the view.
    sandbox.Summon(1000, {7.5f, 0});
    sandbox.WaitForSpawns();
    EXPECT_EQ(InGameUtil::GetEntitiesInScreen({.sort = InGameUtil::Sort::Nearest}), (EnemyList{&near, &far}));
    EXPECT_EQ(InGameUtil::GetEntitiesInScreen({.offset = 0.2f}).size(), 3u);
    // The random pick is certain here: the monster at distance 3 is the one within 4, and none is
    // within 2.
    EXPECT_EQ(InGameUtil::GetRandomEntity({}, 4), &near);
    EXPECT_FALSE(InGameUtil::GetRandomEntity({}, 2));
}

TEST_F(FieldTest, ADragOfAnyLengthWalksTheHeroAtFullSpeedAndTheCameraFollows) {
    PointerDown({500, 600});
    // Three pixels are enough for full speed, about 5.5 units in the second the pointer is down.
    PointerMove({503, 600});
    Wait(1);
    PointerUp();
    // Lets the camera catch up after the hero has stopped.
    Wait(0.5f);
    EXPECT_NEAR(Hero().Position().x, 5.5f, 0.3f);
    EXPECT_EQ(Hero().Direction, kRight);
    EXPECT_LT(Distance(Battle().camera->Position(), Hero().Position()), 0.01f);
}

TEST_F(FieldTest, AStragglerIsPutBackOnTheFarSideOfAStandingHero) {
    const float view = Battle().camera->size;
    Enemy& enemy = sandbox.Spawn(1000, {0, 2 * view});
    Wait(0.5f);
    // It started two camera sizes above the hero and comes back 1.2 sizes below him.
    EXPECT_NEAR(enemy.Position().y, -1.2f * view, 0.1f);
}

TEST_F(FieldTest, AWallRowIsProofAgainstWeaponsButFallsAtTheHerosLine) {
    // Four units to the side, the wall passes the hero without touching him, and from a height of
    // 4 it reaches his line in about two seconds.
    Enemy& wall = sandbox.Spawn(9004, {4, 4}, {.health = 50, .moveSpeed = 2, .defense = 1});
    wall.Damaged({.damage = 1000, .damager = &Hero(), .damageID = 101});
    EXPECT_EQ(wall.Health, 50);
    WaitUntil([&] { return !wall.isEnable; }, "the wall to fall");
    EXPECT_NEAR(wall.Position().y, 0.5f, 0.5f);
}

TEST_F(FieldTest, PickupsFlyInFromReachEvenFromRightUnderTheHeroAndAMagnetPullsOnlyOrbs) {
    const auto lying = [] { return Battle().expObjectPool->PooledObjectCount(); };
    ItemInfo underfoot = Drops::Gold({}, 10, "Gold1");
    // Without the hop it stays exactly under the hero.
    underfoot.IgnoreAnim = true;
    Battle().GenerateItemData(underfoot);
    Battle().GenerateItemData(Drops::Gold({0, 8}, 50, "Gold2"));
    Battle().GenerateItemData(Drops::Exp({0, -30}, 1, "Exp1"));
    Wait(1);
    EXPECT_EQ(Hero().Gold, 10);
    EXPECT_EQ(lying(), 2);

    // The orb 30 units away comes, while the gold at 8 stays until the range is widened.
    Battle().Magnet();
    Wait(1);
    EXPECT_EQ(lying(), 1);

    Battle().SetItemRange(9);
    Wait(1);
    EXPECT_EQ(Hero().Gold, 60);
}

TEST_F(FieldTest, TheHerosReachGoesByWhereAPickupLandedAndForgetsThoseThatFlewOrWentBack) {
    ObjectPool& pool = *Battle().expObjectPool;
    const Vec2 heart = Hero().HeartPos();
    // The hero reaches 1.25 times the range that is set, so reach(20) sets 16.
    const auto reach = [](float distance) { Battle().SetItemRange(distance / 1.25f); };

    // It hops from where it appears, at random.
    const Vec2 origin{0, 4};
    Battle().GenerateItemData(Drops::Exp(origin, 1, "Exp1"));
    Wait(0.5f);
    const Item& hopped = *pool.GetActiveObjects<Item>().front();
    const float there = Distance(heart, hopped.Info().Position), before = Distance(heart, origin);
    // Halfway between the two distances, the reach takes in just the nearer spot. The orb
    // therefore flies exactly if it landed closer than it appeared, which shows that the landing
    // place counts.
    reach((there + before) / 2);
    EXPECT_EQ(hopped.IsFlying(), there < before);
    // Drawn in before the orbs go back, so that widening to 20 would bring up any that is still
    // remembered.
    reach(0.1f);
    pool.ReturnAllObject();
    reach(20);
    EXPECT_EQ(pool.PooledObjectCount(), 0);

    // Four of six fly at once, and the two left are still found after the gaps close.
    for (const float x : {2.f, 2.5f, 3.f, 3.5f, 6.f, 8.f}) {
        ItemInfo orb = Drops::Exp({x, 0}, 1, "Exp1");
        orb.IgnoreAnim = true;
        Battle().GenerateItemData(orb);
    }
    // Reach 4 takes the orbs at 2, 2.5, 3 and 3.5, reach 7 the one at 6, and reach 9 the last at
    // 8.
    for (const auto& [distance, left] : {std::pair{4.f, 2}, {7.f, 1}, {9.f, 0}}) {
        reach(distance);
        Wait(1);
        EXPECT_EQ(pool.PooledObjectCount(), left) << distance;
    }
}

TEST_F(FieldTest, ATouchBreaksABoxWhichLeavesOnePickup) {
    Box& box = Battle().boxObjectPool->GetObject<Box>({0, 4});
    box.Init({});
    HoldKey(Key::Up, true);
    WaitUntil([&] { return !box.isEnable; }, "the box to break");
    HoldKey(Key::Up, false);
    // Moves the hero off the box, so that he does not pick up what it leaves before it is counted.
    Hero().SetPosition({});
    Wait(1.2f);
    EXPECT_FALSE(box.Self().Active());
    EXPECT_EQ(Battle().expObjectPool->PooledObjectCount(), 1);
}

TEST_F(BattleTest, TheGroundStaysUnderTheViewWhereverTheHeroGoes) {
    StartBattle();
    Hero().ToggleGodMode();
    // Gathered once, so the same tiles have to keep up for the whole walk.
    const auto tiles = Battle().backgroundManager->Self().GetAllInChildren<BackgroundObject>();
    for (const Vec2 way : {Vec2{1, 0}, Vec2{0, 1}, Vec2{-1, -1}}) {
        // Each leg is 300 steps of 0.6, so the hero goes 180 right, 180 up and then diagonally
        // back to where he began.
        for (int step = 0; step < 300; ++step) {
            Hero().SetPosition(Hero().Position() + way * 0.6f);
            Step();
            const Rect view = Battle().camera->View();
            for (const Vec2 corner : {view.min, view.max})
                ASSERT_TRUE(std::ranges::any_of(
                    tiles,
                    [&](const auto& tile) { return tile->template Get<SpriteRenderer>()->Bounds().Contains(corner); }))
                    << corner.x << ", " << corner.y;
        }
    }
}

using PlacementTest = WorldTest;

TEST_F(PlacementTest, EnemiesComeFromWhereTheArenaHasRoom) {
    // The corridor's equal y limits leave it open upwards and downwards, so enemies must come
    // along it rather than from its walls.
    const Arena closed{{{-15, -15}, {15, 15}}}, corridor{{{-7, 0}, {7, 0}}};
    const struct {
        Arena arena;
        Vec2 hero;
        std::function<bool(Vec2)> expected;
    } cases[] = {
        {closed, {-12, -12}, [](Vec2 p) { return p.x > -2 && p.y > -2 && Length(p) >= 24; }},
        {closed, {0, 12}, [](Vec2 p) { return p.y < 0; }},
        {corridor, {0, 100}, [](Vec2 p) { return std::abs(p.y) > std::abs(p.x); }},
        {{}, {}, [](Vec2 p) { return Length(p) > 14.9f && Length(p) < 15.7f; }},
    };
    for (const auto& [arena, hero, expected] : cases) {
        SpawnCone cone;
        cone.ResetDegree(arena, hero);
        // The positions are random, so each case draws many.
        for (int i = 0; i < 200; ++i) {
            const Vec2 offset = cone.RandomSpawnPosition({.radius = 12}, 0);
            ASSERT_TRUE(expected(offset))
                << "hero at " << hero.x << ", " << hero.y << ": " << offset.x << ", " << offset.y;
        }
    }
}

TEST_F(PlacementTest, TheScatterToolFillsItsShareOfTheCellsAnew) {
    WriteAsset("templates/tuft.xml", "<object/>");
    // The rectangle has 10 * 5 = 50 cells, and half of them makes 25 tufts.
    WriteAsset("templates/meadow.xml", R"(<object><RandomObjectPlacer parentObject="." rect="0 0 10 5">
        <targetObjectList><item targetObject="tuft" spawnPercent="0.5"/></targetObjectList></RandomObjectPlacer></object>)");
    auto& placer = Prefab("meadow").Instantiate<RandomObjectPlacer>();
    placer.PlaceObject();
    // The second call has to replace the first scatter, or there would be 50.
    placer.PlaceObject();
    EXPECT_EQ(placer.Self().ChildCount(), 25);
    for (const auto& tuft : placer.Self().Children()) EXPECT_TRUE(placer.rect.Contains(tuft->Position()));
}

}  // namespace
}  // namespace ww
