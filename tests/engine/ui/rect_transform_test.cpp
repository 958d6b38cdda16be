/*
 * Checks where rectangles end up on screen, given their anchors, pivots, margins, parents, canvas
 * scale and tweens. Rectangles come from XML attributes or are changed through code, and are then
 * compared in screen pixels with the origin at the bottom left. Since a unit is a pixel on the
 * plain canvas, the expected numbers follow directly from the attributes; only the scaler test
 * makes the two differ.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tweens.h"
#include "ui_test.h"

namespace ww {
namespace {

using RectTransformTest = UiTest;

TEST_F(RectTransformTest, AttributesPlaceTheRectangle) {
    // Four margins run left, top, right, bottom, and two stand for the horizontal and vertical
    // pairs. A stretched axis takes its extent from the margins, so size 5 is ignored; on an axis
    // that is not stretched the margin is ignored, so the stretch-top case has its top at 2000 -
    // 10 = 1990.
    const std::pair<const char*, Rect> cases[] = {
        {R"(size="400 120")", {{300, 940}, {700, 1060}}},
        {R"(anchor="bottom" y="380" size="400 120")", {{300, 320}, {700, 440}}},
        {R"(dock="top-right" x="-20" y="-30" size="100")", {{880, 1870}, {980, 1970}}},
        {R"(anchor="0.25 0.5" pivot="left" width="100" height="40")", {{250, 980}, {350, 1020}}},
        {R"(anchor="stretch" margin="10 20 30 40" size="5")", {{10, 40}, {970, 1980}}},
        {R"(dock="stretch-top" margin="50" y="-10" height="200")", {{50, 1790}, {950, 1990}}},
        {R"(anchor="0 0 0.5 0.25" pivot="top-left" margin="10 5")", {{10, 5}, {490, 495}}},
    };
    for (const auto& [attributes, area] : cases) {
        Show(fmt::format("<rect name='A' {}/>", attributes));
        EXPECT_THAT(Area("A"), Spans(area.min.x, area.min.y, area.max.x, area.max.y)) << attributes;
    }
    EXPECT_THAT([&] { Show("<rect anchor='middle'/>"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("xml:1: 'middle' is not a place")));
}

TEST_F(RectTransformTest, AResizeReachesInactiveAndDirectlyMovedDescendants) {
    Show(R"(<rect name="Panel" anchor="stretch" active="false"><rect name="A" dock="top-right" size="100"/></rect>)");
    // The pivot is the top right corner, so 900, 1900 is 100 left of and below the anchor at 1000,
    // 2000. On the screen of 600 by 800 that offset puts the corner at 500, 700.
    Named("A").SetPosition({900, 1900});
    EXPECT_EQ(The<RectTransform>("A").AnchoredPosition(), Vec2(-100, -100));

    Device::Get().screenSize = {600, 800};
    RunFrames();
    EXPECT_THAT(Area("A"), Spans(400, 600, 500, 700));
}

TEST_F(RectTransformTest, ANewParentKeepsEitherTheAnchoringOrThePlaceOnScreen) {
    Show(R"(<rect name="Panel" size="200"/>
            <rect name="Local" dock="stretch-top" margin="10" height="50"/>
            <rect name="World" dock="stretch-top" margin="10" height="50"/>)");
    Named("Local").SetParent(&Named("Panel"), Keep::Local);
    Named("World").SetParent(&Named("Panel"), Keep::World);
    // The panel covers 400 to 600 and 900 to 1100, so the same margin of 10 now gives 410 to 590
    // below its top, while World keeps its old pixels.
    EXPECT_THAT(Area("Local"), Spans(410, 1050, 590, 1100));
    EXPECT_THAT(Area("World"), Spans(10, 1950, 990, 2000));
}

TEST_F(RectTransformTest, TheScalerKeepsTheReferenceOnScreenOrBlendsTheTwoFits) {
    Show(R"(<CanvasScaler/><rect name="All" anchor="stretch"/>)");
    const auto unitsOn = [&](Vec2 screen) {
        Device::Get().screenSize = screen;
        RunFrames();
        EXPECT_THAT(Area("All"), Spans(0, 0, screen.x, screen.y));
        return The<RectTransform>("All").LocalRect();
    };
    // The numbers fit a reference of 1080 by 1920, with the smaller ratio used as scale: 540 /
    // 1080 = 0.5 gives 1080 by 2520 units.
    EXPECT_THAT(unitsOn({540, 1260}), Spans(-540, -1260, 540, 1260));
    EXPECT_THAT(unitsOn({1536, 2048}), Spans(-720, -960, 720, 960));

    canvas->Get<CanvasScaler>()->mode = ScaleMode::Match;
    canvas->Get<CanvasScaler>()->SetMatch(0.5f);
    // The ratios are 1 and 4. Halfway between them is their geometric mean, 2, not 2.5, so the
    // canvas is 540 by 3840 units.
    EXPECT_THAT(unitsOn({1080, 7680}), Spans(-270, -1920, 270, 1920));
}

TEST_F(RectTransformTest, TweensOfTheTwoAxesCombineAndBelongToTheObject) {
    Show(R"(<rect name="A" dock="bottom-left" size="10"/>)");
    RectTransform& rect = The<RectTransform>("A");
    TweenAnchoredMoveX(rect, 100, 0.1f);
    TweenAnchoredMoveY(rect, 50, 0.2f);
    RunSeconds(0.3f);
    TweenSizeDelta(rect, {30, 40}, 10);
    TweenScale(rect.Self(), 2, 10);
    // Finishes both ten-second tweens at once, including the scale tween that was started on the
    // object and not on the rectangle. The size of 30 by 40 is doubled from the bottom left pivot.
    CompleteTweens(rect);
    EXPECT_THAT(Area("A"), Spans(100, 50, 160, 130));
}

}  // namespace
}  // namespace ww
