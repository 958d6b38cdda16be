/*
 * Checks translated strings from the file to the label: lookup and formatting, labels that follow
 * the locale, the checker for string files, and text fitted to its box. The fixture writes a small
 * table with one entry in both languages and one in English alone, and most tests build on it. The
 * test of box sizes uses plain texts instead.
 */
#include "engine/text/localization.h"
#include "engine/text/localized_text.h"
#include "engine/text/string_check.h"
#include "engine/ui/ui_test.h"

namespace ww {
namespace {

using namespace testing;

struct LocalizationTest : UiTest {
    LocalizationTest() {
        WriteAsset("strings/Test/a.txt",
                   "# Times\n"
                   "[left]\n"
                   "en = {hour}h = {0}\\n{{name}}\n"
                   "ko = {hour}시간 {0} {name}\n"
                   "[english]\r\n"
                   "en = Only {hour}\r\n");
    }
};

TEST_F(LocalizationTest, FillsNamedPlaceholdersAndFallsBack) {
    EXPECT_EQ(Localization::Get("Test", "left"), "{hour}h = {0}\n{{name}}");
    // Only {hour} and {name} have values, so {0} stays. The text put in for name is itself
    // "{hour}" and is not filled again; the outer braces remain.
    EXPECT_EQ(Localization::Format("Test", "left", {{"hour", 0.1f * 3}, {"name", "{hour}"}}), "0.3h = {0}\n{{hour}}");

    Localization::Select("ko");
    // This entry has no Korean text, so the English one stands in.
    EXPECT_EQ(Localization::Get("Test", "english"), "Only {hour}");
    EXPECT_THAT(Localization::Get("Test", "absent"), StartsWith("No tr"));
    EXPECT_THAT(Localization::Get("Absent", "left"), StartsWith("No tr"));
    EXPECT_THROW(Localization::Select("KO"), Error);
}

TEST_F(LocalizationTest, ALabelKeepsItsArgumentsAndFollowsTheLocaleWhileInactive) {
    Show(R"(<rect name="Label" size="500 100" active="false"><LocalizedText key="Test/english"/></rect>)");
    auto& label = The<LocalizedText>("Label");
    int updates = 0;
    label.onTextUpdated.Subscribe(&owner, [&] { ++updates; });

    label.SetArgument("hour", 2);
    label.SetArgument("hour", 2);
    EXPECT_EQ(label.GetText(), "Only 2");
    label.SetEntry("left");
    Localization::Select("ko");
    // The hour set for the previous entry carries over, and {name}, which has no argument, stays
    // as written.
    EXPECT_EQ(label.GetText(), "2시간 {0} {name}");
    // Matches the four calls above: two SetArgument, the second with an equal value, then SetEntry
    // and Select.
    EXPECT_EQ(updates, 4);

    canvas->Destroy();
    // No frame has run since Destroy, yet the label must already have stopped listening.
    Localization::Select("en");
    EXPECT_EQ(updates, 4);
}

TEST_F(LocalizationTest, ATemplateMayOnlyNameEntriesThatExist) {
    EXPECT_THAT([&] { Show("\n<rect><LocalizedText key='Test/absent'/></rect>"); },
                ThrowsMessage<Error>(AllOf(HasSubstr("canvas1.xml:2"), HasSubstr("Test/absent"))));
    EXPECT_THROW(Show("<rect><LocalizedText key='left'/></rect>"), Error);
}

TEST_F(LocalizationTest, TheCheckNamesEachFaultWithItsLine) {
    WriteAsset("strings/Test/b.txt",
               "en = stray\n"
               "[left]\n"
               "[count]\n"
               "en = {count} left\n"
               "ko = {cuont}개\n"
               "kr = {count} 😀\n"
               "nonsense\n");
    auto problems = CheckStrings();
    // Faults in other string files are dropped, since the match below allows no extra element.
    std::erase_if(problems, [](const std::string& problem) { return !problem.starts_with("strings/Test/"); });
    const auto at = [](const char* place, const char* what) { return AllOf(HasSubstr(place), HasSubstr(what)); };
    EXPECT_THAT(problems,
                UnorderedElementsAre(at("a.txt:5:", "no 'ko'"), at("b.txt:1:", "[key]"),
                                     at("b.txt:2:", "already at strings/Test/a.txt:2"), at("b.txt:5:", "cuont"),
                                     at("b.txt:6:", "'kr'"), at("b.txt:6:", "font lacks"), at("b.txt:7:", "expected")));
}

TEST_F(LocalizationTest, ALabelShrinksToItsBoxAndABoxCanFollowItsLabel) {
    Show(R"(<rect name="Fixed" size="250 50"><Text text="Short"/></rect>
            <rect name="Growing" width="200"><Text text="Short"/><SizeFitter height="true"/></rect>)");
    auto &fixed = The<Text>("Fixed"), &growing = The<Text>("Growing");
    // Taken while the text is one line high, as the measure for the growth below.
    const float oneLine = growing.GetRect().Height();

    fixed.SetText("A bit too long");
    EXPECT_LT(fixed.Layout().fontSize, fixed.FontSize());
    EXPECT_FALSE(fixed.Overflows());

    for (Text* text : {&fixed, &growing}) text->SetText("Very much longer than any box of this size could hold");
    RunFrames();
    // Shrinking stops at a minimum, so this text still overflows the fixed box. The growing one
    // keeps its font size and gains height instead.
    EXPECT_TRUE(fixed.Overflows());
    EXPECT_GT(growing.GetRect().Height(), 4 * oneLine);
    EXPECT_EQ(growing.Layout().fontSize, growing.FontSize());

    // No frame runs before the next check, so the layout must follow the new size when asked.
    fixed.GetRect().SetSize({900, 200});
    EXPECT_FALSE(fixed.Overflows());
}

}  // namespace
}  // namespace ww
