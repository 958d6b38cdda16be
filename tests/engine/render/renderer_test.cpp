/*
 * Checks what renderers, particle systems and trails put into a frame, and in which order. A test
 * builds objects in the world, composes a frame into the shared draw list and reads the vertices
 * back: Marks turns them into the order of painting, while ExpectCovered turns them into the world
 * area they span. The camera and screen set by the fixture fix the view, so culling and positions
 * can be worked out by hand.
 */
#include <glm/common.hpp>

#include "engine/core/random.h"
#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/prefab.h"
#include "support/world_test.h"

namespace ww {
namespace {

using testing::ElementsAre;

// Shifts its drawing half a unit to the left, to tell the drawn place from the real one.
struct Lagging : DrawGroup {
    Vec2 DrawOffset() const override { return {-0.5f, 0}; }
};

/// The screen shows the world from (-5, -10) to (5, 10), at 100 pixels a unit.
class Renderers : public WorldTest {
protected:
    Renderers() {
        Device::Get().screenSize = {1000, 2000};
        camera.size = 10;
    }

    Object& Make(std::string_view xml) {
        // A fresh name for each template, so that one test can make several.
        const std::string name = fmt::format("made{}", _made++);
        WriteAsset("templates/" + name + ".xml", xml);
        return Prefab(name).Instantiate();
    }

    /// A square whose red byte is its mark.
    static SpriteRenderer& Square(int mark, Vec2 position, Ref<Object> parent = nullptr) {
        auto& square = Object::Create("Square", parent).Add<SpriteRenderer>();
        square.SetSprite(Sprite::Get("particle/square"));
        // The mark has to fit into one byte, so only 0 to 255 can be told apart.
        square.SetColor(Color::Hex(mark << 16));
        square.Self().SetLocalPosition(position);
        return square;
    }

    // Composes the frame anew at each call, so it shows changes made since the last one. Runs are
    // walked in drawing order, with four vertices to a quad and one entry for each.
    std::vector<int> Marks() {
        Frame::Compose(list);
        std::vector<int> marks;
        list.ForEachRun([&](DrawList::Run run) {
            for (uint32_t quad = run.first; quad < run.first + run.count; ++quad)
                marks.push_back(list.Vertices()[quad * 4].tint[0]);
        });
        return marks;
    }

    void ExpectCovered(const Rect& expected) {
        Frame::Compose(list);
        // Starts inside out, so that the first vertex sets both corners. If nothing is drawn it
        // stays that way, and the check fails.
        Rect covered{Vec2(1e9), Vec2(-1e9)};
        for (const Vertex& vertex : list.Vertices()) {
            const Vec2 point = camera.ScreenToWorld(vertex.position);
            covered = {glm::min(covered.min, point), glm::max(covered.max, point)};
        }
        EXPECT_LT(Distance(covered.min, expected.min) + Distance(covered.max, expected.max), 0.02f)
            << fmt::format("{} {} to {} {}", covered.min.x, covered.min.y, covered.max.x, covered.max.y);
    }

    Camera& camera = Object::Create("Camera").Add<Camera>();
    DrawList list;

private:
    int _made = 0;
};

TEST_F(Renderers, SortByOrderThenByYAndAFigureStaysTogether) {
    Square(6, {0, 9}).order = 1;
    Square(5, {0, -1});
    Object& figure = Object::Create("Figure");
    // The group sorts as one by the figure's own y of 0, between the squares at 1 and -1. Within
    // it the squares keep the order in which they were made: by y alone, 4 would come before 3.
    figure.Add<DrawGroup>();
    Square(3, {0, -3}, &figure);
    Square(4, {0, 3}, &figure);
    Square(2, {0, 1});
    Square(1, {0, -9}).order = -1;
    EXPECT_THAT(Marks(), ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST_F(Renderers, ManyRenderersOfMixedOrdersAndDepthsSortAsOneFrameAfterFrame) {
    struct Placed {
        SpriteRenderer* square;
        int order;
        float y;
        int mark;
    };
    std::vector<Placed> placed;
    for (int mark = 0; mark < 250; ++mark) {
        // Few depths, so that many share one and fall back on when they were made.
        Placed one{nullptr, Random::Range(-3, 3) * 100, static_cast<float>(Random::Range(-8, 8)) / 2, mark};
        one.square = &Square(mark, {0, one.y});
        one.square->order = one.order;
        placed.push_back(one);
    }
    const auto expected = [&] {
        std::vector<Placed> shown;
        // The view ends at y = 10, so squares sent to 20 are left out.
        std::ranges::copy_if(placed, std::back_inserter(shown), [](const Placed& one) { return one.y < 9; });
        // Higher squares are painted first, hence the minus. The stable sort keeps the order of
        // making where order and y are equal.
        std::ranges::stable_sort(shown, {}, [](const Placed& one) { return std::pair(one.order, -one.y); });
        std::vector<int> marks;
        for (const Placed& one : shown) marks.push_back(one.mark);
        return marks;
    };

    for (int frame = 0; frame < 3; ++frame) {
        // Coming back moves a renderer in the painter's list, but it was still made when it was. Some leave the view
        // for a frame, and the rest move a little or jump.
        for (int i = frame; i < std::ssize(placed); i += 3) placed[i].square->SetEnabled(false);
        for (int i = frame; i < std::ssize(placed); i += 3) placed[i].square->SetEnabled(true);
        for (Placed& one : placed) {
            one.y = Random::Value() < 0.1f ? 20 : static_cast<float>(Random::Range(-8, 8)) / 2;
            one.square->Self().SetLocalPosition({0, one.y});
        }
        EXPECT_EQ(Marks(), expected()) << "frame " << frame;
    }
}

TEST_F(Renderers, OnlyWhatIsLiveAndInViewIsDrawn) {
    Square(1, {0, 0}).Self().SetActive(false);
    Square(2, {0, 0}).Self().Destroy();
    Square(3, {30, 0});
    // At x = 30 and 60 wide it reaches from 0 to 60, into the view. The negative scale must not
    // turn its bounds inside out.
    Square(4, {30, 0}).Self().SetLocalScale({-60, 1});
    SpriteRenderer& returned = Square(5, {0, -1});
    returned.SetEnabled(false);
    returned.SetEnabled(true);
    EXPECT_THAT(Marks(), ElementsAre(4, 5));
}

TEST_F(Renderers, CullingFollowsChangesOfSpriteSizeAndAlphaWhileLive) {
    Square(1, {0, 0}).SetAlpha(0);
    SpriteRenderer& appearing = Square(2, {0, 1});
    appearing.SetAlpha(0);
    SpriteRenderer& unsprited = Square(3, {0, 2});
    unsprited.SetSprite({});
    SpriteRenderer& far = Square(4, {30, 3});
    SpriteRenderer& fading = Square(5, {0, 4});
    // Composing once before the changes matters: each square has then been judged visible or not,
    // and the setters below have to overturn that.
    EXPECT_THAT(Marks(), ElementsAre(5));

    appearing.SetAlpha(0.5f);
    unsprited.SetSprite(Sprite::Get("particle/square"));
    far.SetSize({60, 1});
    fading.SetColor(kClear);
    EXPECT_THAT(Marks(), ElementsAre(4, 3, 2));
}

TEST_F(Renderers, ABodyShiftsTheDrawingButNotTheBounds) {
    Object& body = Object::Create("Body");
    body.Add<Lagging>();
    SpriteRenderer& square = Square(1, {2, 0});
    square.SetSize({4, 1});
    square.Self().SetParent(&body);
    ExpectCovered({{-0.5f, -0.5f}, {3.5f, 0.5f}});
    // The bounds keep the real place, 0 to 4, while the drawing is shifted to -0.5 to 3.5.
    EXPECT_EQ(square.Bounds(), (Rect{{0, -0.5f}, {4, 0.5f}}));
}

TEST_F(Renderers, EffectOpacityDimsOnlyEffectsAndLeavesTheirAlpha) {
    Square(1, {0, 1});
    SpriteRenderer& effect = Square(2, {0, 0});
    effect.effect = true;
    Renderer::SetEffectOpacity(0.2f);
    Frame::Compose(list);
    EXPECT_EQ(list.Vertices()[0].tint[3], 255);
    // Vertex 4 begins the second quad, the effect, which is painted later because it lies lower.
    // Its opacity is 0.2 * 255 = 51.
    EXPECT_EQ(list.Vertices()[4].tint[3], 51);
    EXPECT_EQ(effect.Alpha(), 1);
}

TEST_F(Renderers, TheCameraMapsBetweenWorldViewportAndScreen) {
    camera.SetPosition({100, 50});
    // The view is 10 wide and 20 high around (100, 50), so its lower left corner is (95, 40).
    // World (90, 55) gives (-5 / 10, 15 / 20), and (101, 51) gives 6 and 11 units at 100 pixels
    // each.
    EXPECT_EQ(camera.ViewportToWorld({1, 0}), Vec2(105, 40));
    EXPECT_EQ(camera.WorldToViewport({90, 55}), Vec2(-0.5f, 0.75f));
    EXPECT_EQ(camera.WorldToScreen({101, 51}), Vec2(600, 1100));
    camera.Self().Destroy();
    EXPECT_FALSE(Camera::Main());
}

TEST_F(Renderers, AGroupInsideABodyIsShiftedWithIt) {
    Object& body = Object::Create("Body");
    body.Add<Lagging>();
    Object& figure = Object::Create("Figure", &body);
    figure.Add<DrawGroup>();
    Square(1, {2, 0}, &figure);
    // The square sits in an inner group with no shift of its own, so the body's shift has to pass
    // through to it. Once the figure has left the body, the shift is gone.
    ExpectCovered({{1, -0.5f}, {2, 0.5f}});
    figure.SetParent(nullptr);
    ExpectCovered({{1.5f, -0.5f}, {2.5f, 0.5f}});
}

TEST_F(Renderers, AParticleSystemThatHasGoneQuietShowsAgainWhenReplayed) {
    Object& burst = Make(R"(<object><ParticleSystem sprite="particle/square" burst="1" duration="0" speed="0"
        size="1" lifetime="0.5"/></object>)");
    auto& particles = *burst.Get<ParticleSystem>();
    RunSeconds(1);
    ASSERT_FALSE(particles.IsPlaying());
    EXPECT_THAT(Marks(), ElementsAre());
    // Its only particle has died by now, so playing again has to bring the system back into the
    // drawing. Switching the object off and on does the same without a call to Play.
    particles.Play();
    RunFrames();
    ExpectCovered(Rect::Around({}, {1, 1}));
    burst.SetActive(false);
    burst.SetActive(true);
    RunFrames();
    ExpectCovered(Rect::Around({}, {1, 1}));
}

TEST_F(Renderers, ABurstStartsWhereThePoolPlacedItAndFliesByItself) {
    Object& burst = Make(R"(<object><ParticleSystem sprite="particle/square" burst="1" duration="0" spread="0"
        direction="-90" speed="2" gravity="2" size="1" lifetime="1.5"/></object>)");
    // Set after the object is made but before its first frame, so the burst leaves from here. The
    // later move to (-4, -4) must not drag the particle along.
    burst.SetPosition({1, 1});
    RunFrames();
    burst.SetPosition({-4, -4});
    RunSeconds(1);
    // In one second the speed of 2 carries it from x = 1 to 3, and gravity pulls it down by 2 / 2
    // = 1. The first frame only emits: had it moved the particle too, x would be 3.04, beyond the
    // tolerance.
    ExpectCovered(Rect::Around({3, 0}, {1, 1}));
    RunSeconds(0.6f);
    EXPECT_FALSE(burst.Get<ParticleSystem>()->IsPlaying());
}

TEST_F(Renderers, ParticlesFollowRateQualityAndClockButNeverTheGamesRandomSource) {
    Object& fountain = Make(R"(<object><ParticleSystem sprite="particle/dot" rate="50" lifetime="9"/></object>)");
    ParticleSystem& particles = *fountain.Get<ParticleSystem>();
    // A copy of the stream. If the particles had drawn from the game's source, the two would no
    // longer give the same next number.
    RandomStream untouched = Random::Stream();
    RunSeconds(2);
    // The full rate would give 100 in two seconds, so the quality in force halves it; at quality 0
    // a quarter is left. The lifetime of 9 outlasts the test, so the count is the number emitted.
    EXPECT_NEAR(particles.ParticleCount(), 50, 1);
    EXPECT_EQ(Random::Stream().Next(), untouched.Next());

    fountain.SetActive(false);
    EXPECT_EQ(particles.ParticleCount(), 0);
    Device::Get().quality = 0;
    // With time standing still nothing is emitted until the system is set to unscaled time.
    Time::SetScale(0);
    fountain.SetActive(true);
    RunSeconds(1);
    EXPECT_EQ(particles.ParticleCount(), 0);
    particles.unscaled = true;
    RunSeconds(2);
    EXPECT_NEAR(particles.ParticleCount(), 25, 1);
}

TEST_F(Renderers, ParticlesBelowACanvasDrawInTheirPlaceAmongItsGraphics) {
    Make(R"(<rect><Canvas/>
        <rect size="50"><Image sprite="particle/square" color="#010000"/></rect>
        <rect><ParticleSystem sprite="particle/dot" burst="1" size="40" color="#020000"/></rect>
        <rect size="50"><Image sprite="particle/square" color="#030000"/></rect></rect>)");
    camera.size = 5000;
    // The burst needs a frame to emit its particle before Marks can find it between the two
    // images.
    RunFrames();
    EXPECT_THAT(Marks(), ElementsAre(1, 2, 3));
}

TEST_F(Renderers, ATrailSpansItsTimeAndLeavesNoStreakAcrossAJump) {
    Object& dart = Make(R"(<object><TrailRenderer time="0.2" width="1" widthOverLife="1"/></object>)");
    TrailRenderer& trail = *dart.Get<TrailRenderer>();
    // Sets one position more than the number of frames given, 0.2 apart, each followed by a frame.
    const auto fly = [&](float from, int frames) {
        for (int frame = 0; frame <= frames; ++frame) {
            dart.SetPosition({from + 0.2f * frame, 0});
            RunFrames();
        }
    };
    fly(-4, 20);
    // The dart covers 10 units a second, so 0.2 seconds of trail are 2 units behind its end at 0.
    ExpectCovered({{-2, -0.5f}, {0, 0.5f}});
    trail.Shift({0, 3});
    ExpectCovered({{-2, 2.5f}, {0, 3.5f}});

    dart.SetActive(false);
    dart.SetActive(true);
    fly(2, 2);
    ExpectCovered({{2, -0.5f}, {2.4f, 0.5f}});

    trail.emitting = false;
    fly(-4, 0);
    trail.emitting = true;
    fly(-4, 1);
    Frame::Compose(list);
    // Two quads join the three points near x = 2 and one joins the two new points at -4. A streak
    // across the jump would be a fourth.
    EXPECT_EQ(list.QuadCount(), 3);
}

}  // namespace
}  // namespace ww
