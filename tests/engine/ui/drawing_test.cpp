/*
 * Lays out small canvases, composes a frame and examines the quads that come out. The fixture
 * offers the raw vertices for checks of tint, clipping and effect, and a point test for checks of
 * shape. Points and clip areas are in screen units with y upwards, on a screen of 1000 by 2000.
 */
#include "engine/render/draw_list.h"
#include "engine/render/frame.h"
#include "engine/ui/image.h"
#include "engine/ui/shine_effect.h"
#include "ui_test.h"

namespace ww {
namespace {

class UiDrawingTest : public UiTest {
protected:
    // Each call composes the frame again into the same list, so use the span before the next call
    // to this or to Covers.
    std::span<const Vertex> Drawn() {
        Frame::Compose(_list);
        return _list.Vertices();
    }

    /// Whether a drawn quad lies over the point.
    bool Covers(Vec2 point) {
        // Four vertices form a quad. For the edge (0, 0) to (10, 0) and the point (5, 5), 10 * 5 >
        // 0 * 5 sets left.
        for (auto quads = Drawn(); !quads.empty(); quads = quads.subspan(4)) {
            bool left = false, right = false;
            for (size_t i = 0; i < 4; ++i) {
                const Vec2 edge = quads[(i + 1) % 4].position - quads[i].position, to = point - quads[i].position;
                left |= edge.x * to.y > edge.y * to.x;
                right |= edge.x * to.y < edge.y * to.x;
            }
            // Inside, all edges see the point on one side, whichever way the quad winds. Outside,
            // both flags are set; a quad without area sets neither.
            if (left != right) return true;
        }
        return false;
    }

private:
    DrawList _list;
};

TEST_F(UiDrawingTest, GroupsMultiplyAlphaAndMasksClipAllButOverridingCanvases) {
    Show(R"(<rect size="100"><CanvasGroup alpha="0.5"/><RectMask/>
              <rect size="400"><Canvas overrideSorting="true" sortingOrder="1"/><Image/></rect>
              <rect size="400"><CanvasGroup alpha="0.4"/><Image/></rect>
              <rect size="400"><CanvasGroup alpha="0"/><Image/></rect>
            </rect>)");
    const auto vertices = Drawn();
    // Two quads: the image with zero alpha is not drawn at all.
    ASSERT_EQ(vertices.size(), 8u);
    // 0.5 * 0.4 * 255 = 51. The overriding canvas comes last because of its sorting order; it
    // keeps the outer 0.5, which gives 128, but escapes the mask.
    EXPECT_EQ(vertices.front().tint[3], 51);
    EXPECT_THAT(vertices.front().clip, testing::ElementsAre(450, 950, 550, 1050));
    EXPECT_EQ(vertices.back().tint[3], 128);
    EXPECT_THAT(vertices.back().clip, testing::ElementsAre(0, 0, 1000, 2000));
}

TEST_F(UiDrawingTest, AFillCoversItsShare) {
    // Each pair of points straddles an edge of the fill. Clockwise from the top, 0.3 of a turn is
    // 108 degrees: (98, 40) lies at about 102 and (98, 30) at about 113.
    const std::tuple<const char*, Vec2, Vec2> cases[] = {
        {"right", {25, 50}, {35, 50}}, {"left", {75, 50}, {65, 50}},      {"up", {50, 25}, {50, 35}},
        {"down", {50, 75}, {50, 65}},  {"clockwise", {98, 40}, {98, 30}}, {"counterClockwise", {2, 97}, {55, 90}},
    };
    for (const auto& [direction, inside, outside] : cases) {
        Show(fmt::format("<rect dock='bottom-left' size='100'><Image fill='{}' fillAmount='0.3'/></rect>", direction));
        EXPECT_TRUE(Covers(inside)) << direction;
        EXPECT_FALSE(Covers(outside)) << direction;
        // Otherwise earlier fills would still be drawn; the one for "left" would cover (98, 30),
        // the outside point of "clockwise".
        canvas->Destroy();
    }
}

TEST_F(UiDrawingTest, ASpriteGivesItsSizeToASizelessRectangleAndKeepsItsAspectOnRequest) {
    Show(R"(<rect name="A" dock="top"><Image sprite="ui/shape/circle"/></rect>
            <rect dock="bottom-left" size="300 100"><Image sprite="ui/shape/circle" keepAspect="true"/></rect>)");
    EXPECT_EQ(Area("A").Size(), Sprite::Get("ui/shape/circle").Size());
    // Kept square and centred in 300 by 100, the circle spans x from 100 to 200.
    EXPECT_TRUE(Covers({105, 50}));
    EXPECT_FALSE(Covers({95, 50}));
}

TEST_F(UiDrawingTest, AShineSweepsOnceUnlessItLoops) {
    Show(R"(<rect name="A" size="100"><Image/><ShineEffect duration="0.2" pause="0.2"/></rect>)");
    // Time adds up over the calls, so their order matters.
    const auto shinesAfter = [&](float seconds) {
        RunSeconds(seconds);
        return Drawn().front().effect.y > 0;
    };
    EXPECT_FALSE(shinesAfter(0.1f));
    for (const bool loop : {false, true}) {
        The<ShineEffect>("A").loop = loop;
        The<ShineEffect>("A").Play();
        EXPECT_TRUE(shinesAfter(0.1f));
        EXPECT_FALSE(shinesAfter(0.2f));
        // Half a second after Play. A loop lasts 0.4 seconds with its pause, so a second sweep is
        // under way at 0.5; without looping nothing shines.
        EXPECT_EQ(shinesAfter(0.2f), loop);
    }
}

}  // namespace
}  // namespace ww
