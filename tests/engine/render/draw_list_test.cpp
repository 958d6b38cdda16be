/*
 * Checks the draw list by what ends up on screen and by what it costs. Tests add quads, tiles or
 * glyphs to the list that the fixture has begun on a blue 400 by 100 area, then draw it into a
 * Picture and read single pixels. Quad counts, draw calls and the order of runs show that the work
 * stays small and that rearranging touches only what it is told to.
 */
#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "engine/core/per_run.h"
#include "engine/render/draw_list.h"
#include "engine/render/glyph_page.h"
#include "engine/render/picture.h"

namespace ww {
namespace {

// Allows 0.03 for each colour channel, which covers rounding to bytes. Alpha is not compared.
MATCHER_P(Is, expected, "") {
    const Color off = arg - expected;
    *result_listener << fmt::format("({}, {}, {})", arg.r, arg.g, arg.b);
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) < 0.03f;
}

constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1}, kGrey{0.5f, 0.5f, 0.5f};

class Drawing : public testing::Test {
protected:
    Drawing() {
        list.Begin({400, 100});
        list.background = kBlue;
    }
    ~Drawing() override { EndRun(); }

    // Cells are 40 wide at a spacing of 50, so eight fit side by side with blue gaps between them.
    static Rect Cell(int index) { return Rect::Around({index * 50 + 25, 50}, {40, 40}); }

    DrawList list;
    const Sprite dot = Sprite::Get("particle/dot");
};

TEST_F(Drawing, EveryPaintReachesThePixelsInOneCall) {
    const std::pair<Paint, Color> cases[] = {
        {{.tint = kRed}, kRed},
        {{.tint = kRed.WithAlpha(0.5f)}, {0.5f, 0, 0.5f}},
        {{.tint = kRed, .grey = 1}, {0.3f, 0.3f, 0.3f}},
        {{.tint = kBlack, .flash = kRed}, kRed},
        {{.tint = kRed, .additive = true}, {1, 0, 1}},
        {{.tint = kGrey, .shine = Shine::Across(Cell(5), 0.5f, 0.25f, 1)}, kWhite},
        {{.tint = kGrey, .shine = Shine::Across(Cell(6), 1)}, kGrey},
        // A shine passes over the ink, so that it stays within a body's outline.
        {{.tint = kBlack, .shine = Shine::Across(Cell(7), 0.5f, 0.25f, 1)}, kBlack}};
    for (int i = 0; i < std::ssize(cases); ++i) list.Add(dot, Cell(i), {}, cases[i].first);

    const Picture picture(list);
    EXPECT_EQ(list.DrawCalls(), 1);
    for (int i = 0; i < std::ssize(cases); ++i) {
        EXPECT_THAT(picture.At(Cell(i).Centre()), Is(cases[i].second)) << i;
        // The dot is round, so a cell's corner stays blue whatever the paint does.
        EXPECT_THAT(picture.At(Cell(i).min + 1.f), Is(kBlue)) << i;
    }
}

TEST_F(Drawing, ClipsNestAndDropWhatLiesOutside) {
    // The two clips share only x from 50 to 100 and y from 0 to 50. The lower bounds belong to
    // that area and the upper ones don't, as the points at 99 and 100 show.
    list.PushClip({{0, 0}, {100, 50}});
    list.PushClip({{50, 0}, {400, 100}});
    list.Add({}, {{0, 0}, {400, 100}}, {}, {.tint = kRed});
    list.Add({}, Cell(4), {}, {});
    list.PopClip();
    list.PopClip();

    const Picture picture(list);
    EXPECT_EQ(list.QuadCount(), 1);
    for (const Vec2 inside : {Vec2{50, 0}, {99, 49}}) EXPECT_THAT(picture.At(inside), Is(kRed));
    for (const Vec2 outside : {Vec2{49, 10}, {100, 10}, {70, 50}}) EXPECT_THAT(picture.At(outside), Is(kBlue));
}

TEST_F(Drawing, QuadsBeyondTheReachOfAShortIndexAreStillDrawn) {
    // Four vertices a quad use up all 65536 values of a 16-bit index. The next quad starts at
    // vertex 65536, which would wrap to 0 and leave its cell blue.
    constexpr int kShortReach = 65536 / 4;
    for (int i = 0; i < kShortReach; ++i) list.Add({}, {{0, 0}, {1, 1}}, {}, {});
    list.Add({}, Cell(2), {}, {.tint = kRed});
    EXPECT_THAT(Picture(list).At(Cell(2).Centre()), Is(kRed));
    EXPECT_EQ(list.DrawCalls(), 1);
}

TEST_F(Drawing, OnlyTheTilesOnScreenCost) {
    // The area holds 10000 by 10000 tiles. Tile borders fall on multiples of 100, so exactly four
    // cover the screen, and tiles that only touch its edge are not added.
    list.AddTiled(dot, Rect::Around({}, {1e6, 1e6}), {}, {}, {100, 100});
    EXPECT_EQ(list.QuadCount(), 4);
}

TEST_F(Drawing, RearrangingKeepsTheFirstQuadsAndOnlyTheRunsGivenThenWhatFollows) {
    // The mark goes into the red byte, from which the drawing order is read back below.
    const auto add = [this](int mark) { list.Add({}, Cell(mark), {}, {.tint = Color::Hex(mark << 16)}); };
    for (int mark = 0; mark < 6; ++mark) add(mark);
    // Quad 0 is kept, then come 4 and 5, 1, and 3. Quad 2 is in no run, so it is not drawn.
    const DrawList::Run runs[] = {{4, 2}, {1, 1}, {3, 1}};
    list.Rearrange(1, runs);
    add(6);
    // Quad 0 is already among the six that are kept. This call and the one with no runs both throw
    // and leave the earlier order as it was.
    const DrawList::Run misplaced[] = {{6, 1}, {0, 1}};
    EXPECT_THROW(list.Rearrange(6, misplaced), Error);
    EXPECT_THROW(list.Rearrange(1, {}), Error);

    std::vector<int> marks;
    list.ForEachRun([&](DrawList::Run run) {
        for (uint32_t quad = run.first; quad < run.first + run.count; ++quad)
            marks.push_back(list.Vertices()[quad * 4].tint[0]);
    });
    EXPECT_THAT(marks, testing::ElementsAre(0, 4, 5, 1, 3, 6));
    EXPECT_THAT(Picture(list).At(Cell(2).Centre()), Is(kBlue));
}

TEST_F(Drawing, AGlyphIsUprightAndGrowsByItsDistanceField) {
    // The upper half of a 16 x 16 bitmap is inside.
    constexpr int kSide = 16;
    std::vector<uint8_t> texels;
    // Values fall from 248 in the top row to 8 in the bottom one and cross the middle between rows
    // 7 and 8, which puts the outline at half height.
    for (int row = 0; row < kSide; ++row) texels.insert(texels.end(), kSide, static_cast<uint8_t>(248 - row * 16));
    const Rect place = PerRun<GlyphPage>().Add(kSide, kSide, texels).value();
    const Rect rect{{0, 0}, {64, 64}};
    // A texel covers 4 pixels here, so growing by 3 moves the edge from y = 32 down to 20: 21 is
    // red and 18 still blue. The plain white glyph comes second and covers the red above 32.
    list.AddGlyph(place, rect, {}, kRed, 3);
    list.AddGlyph(place, rect, {}, kWhite);

    const Picture picture(list);
    EXPECT_THAT(picture.At({32, 33}), Is(kWhite));
    EXPECT_THAT(picture.At({32, 30}), Is(kRed));
    EXPECT_THAT(picture.At({32, 21}), Is(kRed));
    EXPECT_THAT(picture.At({32, 18}), Is(kBlue));
}

}  // namespace
}  // namespace ww
