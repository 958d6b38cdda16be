/*
 * Checks how text becomes placed glyphs: where lines break, how they align, how a text shrinks to
 * its box, which tags count, and whether a long text is drawn in full. Box widths are measured
 * from sample strings rather than written as numbers, so the break tests do not depend on the
 * font's exact widths. Text passes through PlainText or RichText before it is laid out.
 */
#include <gmock/gmock.h>

#include "engine/render/draw_list.h"
#include "engine/text/font.h"
#include "engine/text/strings.h"
#include "engine/text/text_drawing.h"
#include "engine/text/text_layout.h"

namespace ww {
namespace {

using testing::ElementsAre;

// High enough that width alone decides how the short texts here are laid out.
constexpr float kTall = 1000;

float WidthOf(std::string_view text) {
    return MeasureText(PlainText(text), {}).x;
}

/// The lines, without their blanks, of a text set in a box that just holds `widest`.
std::vector<std::string> Lines(std::string_view text, std::string_view widest) {
    std::vector<std::string> lines;
    // No glyph has this baseline, so the first one opens a line.
    float baseline = kUnbounded;
    for (const PlacedGlyph& glyph : LayOut(PlainText(text), {}, {WidthOf(widest), kTall}).glyphs) {
        // The exchange yields the previous baseline while storing the new one, so a line begins
        // wherever the two differ. Empty lines have no glyphs and do not appear.
        if (std::exchange(baseline, glyph.pen.y) != glyph.pen.y) lines.emplace_back();
        lines.back() += ToUtf8({&glyph.character, 1});
    }
    return lines;
}

TEST(TextLayout, BreaksBetweenWordsAndCutsOnlyWhatIsLongerThanALine) {
    EXPECT_THAT(Lines("Throws one more knife", "Throws one"), ElementsAre("Throwsone", "moreknife"));
    // The box has room for the first syllable of the last word, but the word moves down whole.
    EXPECT_THAT(Lines("단검을 하나 더 던집니다", "단검을 하나 더 던"), ElementsAre("단검을하나더", "던집니다"));
    EXPECT_THAT(Lines("가나다라마바사", "가나다"), ElementsAre("가나다", "라마바", "사"));
    // A line may break after a hyphen between letters, but not between a minus and its number, as
    // the next case shows.
    EXPECT_THAT(Lines("night-round", "night-ro"), ElementsAre("night-", "round"));
    EXPECT_THAT(Lines("Speed -20%", "Speed -2"), ElementsAre("Speed", "-20%"));
    // A number keeps its unit, and what follows a unit may go on.
    EXPECT_THAT(Lines("Come back in 3 min.", "Come back in 3 mi"), ElementsAre("Comebackin", "3min."));
    EXPECT_THAT(Lines("남은 시간 1,500 초 뒤", "남은 시간 1,500 초"), ElementsAre("남은시간1,500초", "뒤"));
    EXPECT_THAT(Lines("남은 시간 1,500 초", "남은 시간 1,50"), ElementsAre("남은시간", "1,500초"));
    // A number is not taken for the unit of the one before it, so "2 3" may be parted.
    EXPECT_THAT(Lines("1 2 3", "1 2"), ElementsAre("12", "3"));
    // Even a box of no width takes one glyph on each line, so the layout still moves forward.
    EXPECT_THAT(Lines("ab", ""), ElementsAre("a", "b"));
    // Counts "a", an empty line, "b" and the empty line after the last break.
    EXPECT_EQ(LayOut(PlainText("a\n\nb\n"), {}, {500, kTall}).lineCount, 4);
}

TEST(TextLayout, AlignsEachLineInItsBox) {
    const Vec2 box{400, 200};
    // The blank after the H must not count, or the right-aligned pen would stop short of the edge.
    const auto pen = [&](Vec2 alignment) {
        return LayOut(PlainText("H "), {.alignment = alignment}, box).glyphs[0].pen;
    };
    const float cap = Font::Main().CapHeight() * TextStyle{}.size;

    EXPECT_EQ(pen({0, 1}).x, 0);
    EXPECT_NEAR(pen({1, 0}).x, box.x - WidthOf("H"), 0.01);
    EXPECT_NEAR(pen({0.5f, 0.5f}).y + cap / 2, box.y / 2, 0.01);
    // The gap above the capital when aligned to the top equals the gap below the baseline when
    // aligned to the bottom.
    EXPECT_NEAR(box.y - (pen({0, 1}).y + cap), pen({0, 0}).y, 0.01);
}

TEST(TextLayout, ShrinksUntilItFitsButNotBelowItsMinimum) {
    const StyledText text = PlainText("Congratulations");
    const Vec2 box{WidthOf("Congratulations") * 0.8f, kTall};

    // Wrapping is on and the box is tall, so cutting the word would fit at full size; shrinking it
    // to one line is preferred.
    const TextLayout shrunk = LayOutToFit(text, {}, box, 10);
    EXPECT_EQ(shrunk.lineCount, 1);
    EXPECT_NEAR(shrunk.fontSize, 31, 1);
    EXPECT_TRUE(shrunk.Fits(box));

    // The word needs a size of about 31, so a minimum of 36 leaves it too wide.
    const TextLayout stuck = LayOutToFit(text, {.wrap = false}, box, 36);
    EXPECT_EQ(stuck.fontSize, 36);
    EXPECT_FALSE(stuck.Fits(box));

    // A line that may be cut, and is still too wide at its smallest size, ends in an ellipsis.
    const TextLayout cut = LayOutToFit(text, {.wrap = false, .ellipsis = true}, box, 36);
    EXPECT_EQ(cut.fontSize, 36);
    EXPECT_TRUE(cut.Fits(box));
    std::u32string shown;
    for (const PlacedGlyph& glyph : cut.glyphs) shown += glyph.character;
    // Stops the test before back() could be called on an empty string.
    ASSERT_GT(shown.size(), 5u);
    EXPECT_EQ(shown.back(), U'\u2026');
    EXPECT_TRUE(std::u32string_view(U"Congratulations").starts_with(shown.substr(0, shown.size() - 1)))
        << ToUtf8(shown);
}

TEST(RichText, TagsNestAndAnythingElseIsText) {
    // Sizes are relative to the 40 given here: 20 becomes 0.5 and 150% becomes 1.5. Closing the
    // inner colour brings back the red for d.
    const StyledText text = RichText("a<color=#f00>b<size=20><color=#00f>c</color>d</size></color><size=150%>e", 40);
    ASSERT_EQ(text.size(), 5u);
    EXPECT_FALSE(text[0].color);
    EXPECT_EQ(text[2].color, Color::Hex(0x0000ff));
    EXPECT_EQ(text[3].color, Color::Hex(0xff0000));
    EXPECT_EQ(text[3].scale, 0.5f);
    EXPECT_EQ(text[4].scale, 1.5f);
    EXPECT_FALSE(text[4].color);

    for (const char* literal : {"1 < 2 > 0", "<b>", "<color=nope>", "<size=-3>", "<size=>", "<color=#fff"})
        EXPECT_EQ(WithoutTags(literal), literal);
    // The first < is text, the surplus closing tag vanishes, and the invalid byte becomes U+FFFD.
    EXPECT_EQ(WithoutTags("<<color=#fff>x</color></color>\xff"), "<x\uFFFD");
}

TEST(TextDrawing, GoesOnWhenThereAreMoreGlyphsThanThePageHolds) {
    std::u32string syllables;
    // Takes 1400 different syllables, as repeated ones would share their place on the page. Those
    // missing from the font are skipped.
    for (char32_t syllable = U'가'; syllables.size() < 1400; ++syllable)
        if (Font::Main().Has(syllable)) syllables += syllable;
    DrawList list;
    list.Begin({2000, 2000});

    DrawText(list, LayOut(PlainText(ToUtf8(syllables)), {.size = 20}, list.ScreenSize()), {}, {});
    EXPECT_EQ(list.QuadCount(), 1400);
}

}  // namespace
}  // namespace ww
