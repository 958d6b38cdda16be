/*
 * Checks splitting, replacing and emoji removal on short inputs with awkward edges.
 */
#include <gmock/gmock.h>

#include "engine/text/strings.h"

namespace ww {
namespace {

TEST(Strings, SplitKeepsEmptyPiecesAndReplaceDoesNotRescan) {
    EXPECT_THAT(Split("^a^^", "^"), testing::ElementsAre("", "a", "", ""));
    EXPECT_EQ(Replace("{0} and {0}", "{0}", "<{0}>"), "<{0}> and <{0}>");
}

TEST(Strings, RemovesWholeEmojiAndNothingElse) {
    // A joined sequence, a flag or a keycap goes as a whole, but plain digits, # and * stay
    // although keycaps begin with them. A character cut short becomes one U+FFFD.
    const std::pair<const char*, const char*> cases[] = {
        {"등불 #1*", "등불 #1*"},
        {"a\U0001F469\U0001F3FD\u200D\U0001F680b", "ab"},
        {"\u2764\uFE0F\U0001F1F0\U0001F1F7!", "!"},
        {"1\uFE0F\u20E32", "2"},
        {"cut \xF0\x9F", "cut \uFFFD"},
    };
    for (const auto& [text, kept] : cases) EXPECT_EQ(RemoveEmoji(text), kept);
}

}  // namespace
}  // namespace ww
