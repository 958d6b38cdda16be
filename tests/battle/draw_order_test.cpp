/*
 * Checks what covers what in a battle, in two ways. Depths composes a real frame and finds each
 * renderer's quads by colour, which takes both order and position into account. OrderOf and
 * OrdersIn read the order straight from the templates, so whole folders can be compared without
 * putting anything on the field. A higher order is drawn later and therefore on top.
 */
#include "battle/entity/obstacles.h"
#include "battle/field/scenery.h"
#include "battle/item/item.h"
#include "battle/stats/damage_object.h"
#include "engine/core/assets.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/prefab.h"
#include "support/battle_test.h"

namespace ww {
namespace {

using DrawOrderTest = SandboxTest;

/// Where each renderer lies in the frame, counted from the back. Each is told apart by a colour of its own.
std::vector<int> Depths(const std::vector<Renderer*>& renderers) {
    // Red carries the index and green and blue mark the quad as one of ours, so the third renderer
    // gets 0xE3, 0x01, 0x5A. Red ends at 0xFF, which leaves room for 31 renderers.
    constexpr int kFirstRed = 0xE1, kGreen = 0x01, kBlue = 0x5A;
    for (size_t i = 0; i < renderers.size(); ++i)
        renderers[i]->SetColor(Color::Hex((kFirstRed + static_cast<int>(i)) << 16 | kGreen << 8 | kBlue));
    // Composed after the colours are set, since the tints are read back from the vertices.
    DrawList list;
    Frame::Compose(list);
    std::vector<int> depths(renderers.size(), -1);
    // Runs on across all runs, so that quads of different runs can be compared.
    int depth = 0;
    list.ForEachRun([&](DrawList::Run run) {
        for (uint32_t quad = run.first; quad < run.first + run.count; ++quad, ++depth) {
            // A quad has four vertices, and the first is enough to tell its colour.
            const Vertex::Bytes& tint = list.Vertices()[quad * 4].tint;
            // A red below kFirstRed turns negative and wraps to a huge index, which the size check
            // below rejects before depths is read.
            const size_t i = tint[0] - kFirstRed;
            // The first match is kept, so a renderer with several quads counts by its rearmost
            // one. One that was not drawn stays at -1.
            if (tint[1] == kGreen && tint[2] == kBlue && i < renderers.size() && depths[i] < 0) depths[i] = depth;
        }
    });
    return depths;
}

int OrderOf(const std::string& prefab, std::string_view path) {
    return Prefab(prefab).Prototype().Child(path).Get<Renderer>()->order;
}

/// The lowest and highest order of all renderers in the templates of a file.
std::pair<int, int> OrdersIn(const std::string& file) {
    // With no renderer in the file the limits stay crossed, and a check that the highest lies
    // below something holds by itself.
    std::pair orders{INT_MAX, INT_MIN};
    for (const std::string& name : Prefab::AllIn(file))
        for (const auto& renderer : Prefab(name).Prototype().GetAllInChildren<Renderer>(Search::IncludeInactive))
            orders = {std::min(orders.first, renderer->order), std::max(orders.second, renderer->order)};
    return orders;
}

TEST_F(DrawOrderTest, ANumberShowsOverTheHeroAndABossInFrontOfHimAndUnderHisHealthBar) {
    Hero().ToggleGodMode();
    const auto carriers = Sandbox::Carriers();
    // Takes whichever boss comes first among the carriers, so the test is not tied to one id.
    const auto boss =
        std::ranges::find_if(carriers, [](const auto& entry) { return entry.second->enemyType == EnemyType::Boss; });
    ASSERT_NE(boss, carriers.end());
    Enemy& enemy = sandbox.Meet(boss->first);
    Wait(1);
    const auto posts = Battle().fenceObjectPool->GetActiveObjects<Fence>();
    ASSERT_FALSE(posts.empty());
    const Fence& post = *posts.front();
    // Lower on the screen is in front.
    Hero().SetPosition(post.Position() - Vec2{0, 1.2f});
    Battle().DamageShow(post.Position() - Vec2{0, 1.2f}, 1234, 10, DamageCause::Hit);
    // Until the number has faded in and the camera has come along.
    Wait(0.1f);
    // Half a unit lower than the hero, the boss would cover him if position decided, so here the
    // order has to. It is moved last, with no step before the frame is composed, and so cannot
    // walk off.
    enemy.SetPosition(Hero().Position() - Vec2{0.3f, 0.5f});
    const auto numbers = Battle().damageCountObjectPool->GetActiveObjects<DamageObject>();
    ASSERT_FALSE(numbers.empty());
    Renderer* number = numbers.back()->Self().GetInChildren<SpriteRenderer>().Get();
    Renderer* bar = Hero().healthSpriteSlot.Get();

    const std::vector<int> depths =
        Depths({post.entitySprite.Get(), enemy.entitySprite.Get(), Hero().entitySprite.Get(), number, bar});
    // A renderer missing from the frame has depth -1 and would pass as lying behind the others.
    ASSERT_THAT(depths, testing::Each(testing::Ge(0)));
    EXPECT_LT(depths[0], depths[2]) << "the post covers the hero in front of it";
    EXPECT_LT(depths[1], depths[2]) << "the boss covers the hero";
    EXPECT_LT(depths[2], depths[3]) << "the hero covers the number";
    EXPECT_LT(depths[3], depths[4]) << "the number covers the health bar";
}

TEST_F(DrawOrderTest, NothingOfTheHerosOwnDrawsOverHimOrABossNumbersDrawOverBothAndWhatHurtsHimOverThem) {
    // The yeti stands in for the bosses, and its order is the ceiling for the skills below.
    const int hero = OrderOf("battle/hero", "Figure/Body/Sprite");
    const int boss = OrderOf("enemies/yeti", "Figure/Body/Sprite");
    EXPECT_LT(boss, hero);
    for (const std::string& file : Assets::List("templates/skills", ".xml")) {
        // What a stage does to the hero lies there too.
        if (file == "stage_effects") continue;
        SCOPED_TRACE(file);
        EXPECT_LT(OrdersIn("skills/" + file).second, boss);
    }
    // The whole range counts: the lowest part of a number must clear the hero, and the highest
    // must stay under his bars.
    const auto [lowestNumber, highestNumber] = OrdersIn("battle/damage_number");
    EXPECT_GT(lowestNumber, hero);
    EXPECT_LT(highestNumber, OrderOf("battle/hero", "Bars"));
    // Just the renderers on objects named "Picture" are held to this. Other parts of a bullet may
    // lie lower.
    for (const std::string& name : Prefab::AllIn("enemy_skills/bullets")) {
        SCOPED_TRACE(name);
        for (const auto& renderer : Prefab(name).Prototype().GetAllInChildren<Renderer>(Search::IncludeInactive))
            if (renderer->Self().name == "Picture") {
                EXPECT_GT(renderer->order, highestNumber);
            }
    }
}

TEST_F(DrawOrderTest, AnObstacleAndAPickupLieAtTheirFixedDepths) {
    // Both start at 7, a value neither may keep. With a collider the blocker ends at 0, and
    // without one at -10. The step gives the blockers their chance to set it.
    Object& solid = Object::Create("Solid");
    solid.Add<SpriteRenderer>().order = 7;
    solid.Add<CircleCollider>();
    solid.Add<Blocker>();
    Object& flat = Object::Create("Flat");
    flat.Add<SpriteRenderer>().order = 7;
    flat.Add<Blocker>();
    Step();
    EXPECT_EQ(solid.Get<SpriteRenderer>()->order, 0);
    EXPECT_EQ(flat.Get<SpriteRenderer>()->order, -10);

    // A pickup without an animator lies as deep as a flat obstacle, while the treasure and the
    // speed ball share depth 0 with a solid one.
    for (const auto& [type, order] : {std::pair(ItemAnimatorType::None, -10), std::pair(ItemAnimatorType::Treasure, 0),
                                      std::pair(ItemAnimatorType::SpeedBall, 0)}) {
        auto& item = Battle().expObjectPool->GetObject<Item>(Vec2{2, 2});
        item.Init({.Position = {2, 2}, .IgnoreAnim = true, .AnimatorType = type});
        EXPECT_EQ(item.Self().Child("Picture").Get<SpriteRenderer>()->order, order) << ToString(type);
    }
}

}  // namespace
}  // namespace ww
