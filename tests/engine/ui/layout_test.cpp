/*
 * Lays out small trees of rectangles written as XML and compares the resulting pixel areas with
 * sums worked out by hand. The tests show a tree, change it or ask for a rebuild, and measure
 * again. Layout is applied as frames run, so a change needs RunFrames before an area is read,
 * unless Layout::Rebuild is called directly.
 */
#include "engine/text/text.h"
#include "engine/ui/layout.h"
#include "ui_test.h"

namespace ww {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, ARowSharesItsSpareRoomAndAlignsAcross) {
    Show(R"(<rect name="Row" dock="bottom-left" size="600 100"><RowLayout padding="10" spacing="20" align="top"/>
              <rect name="A" size="100 40"/>
              <rect name="Badge" size="30"><LayoutElement ignore="true"/></rect>
              <rect name="B" height="60"><LayoutElement flexible="1" width="40"/></rect>
              <rect name="C" height="80"><LayoutElement flexible="3"/></rect>
            </rect>)");
    // Of 600, padding leaves 580. Two gaps of 20, A's 100 and B's 40 leave 400 to share 1 to 3, so
    // B is 40 + 100 wide and C 300. Badge ignores the layout and stays centred.
    EXPECT_THAT(Area("A"), Spans(10, 50, 110, 90));
    EXPECT_THAT(Area("B"), Spans(130, 30, 270, 90));
    EXPECT_THAT(Area("C"), Spans(290, 10, 590, 90));
    EXPECT_THAT(Area("Badge"), Spans(285, 35, 315, 65));

    The<RectTransform>("Row").SetSize({400, 100});
    RunFrames();
    EXPECT_THAT(Area("C"), Spans(240, 10, 390, 90));
}

TEST_F(LayoutTest, AGroupFollowsItsChildrenAndOtherwiseLeavesThemAlone) {
    Show(R"(<rect name="Column" dock="top-left" width="100"><ColumnLayout spacing="-10"/><SizeFitter height="true"/>
              <rect name="A" size="100"/><rect name="B" size="100 50"/><rect name="C" size="100 30"/>
            </rect>)");
    const auto topOfC = [&] {
        RunFrames();
        return Area("C").max.y;
    };
    // Heights 100, 50 and 30 with two gaps of -10 make 160.
    EXPECT_THAT(Area("Column"), Spans(0, 1840, 100, 2000));
    Named("A").SetActive(false);
    EXPECT_EQ(topOfC(), 1960);
    The<RectTransform>("B").SetSize({100, 70});
    EXPECT_EQ(topOfC(), 1940);
    Named("C").SetSiblingIndex(0);
    EXPECT_EQ(topOfC(), 2000);
    Named("B").Destroy();
    RunFrames();
    EXPECT_THAT(Area("Column"), Spans(0, 1970, 100, 2000));

    // Moving a child by hand does not start a new layout, so C's centre stays at 1000 and its top
    // at 1015.
    Named("C").SetPosition({50, 1000});
    EXPECT_EQ(topOfC(), 1015);
}

TEST_F(LayoutTest, WrappedTextPushesNestedGroupsInOneFrame) {
    Show(R"(<rect name="Outer" dock="top-left" width="300"><ColumnLayout stretch="true"/><SizeFitter height="true"/>
              <rect><ColumnLayout stretch="true" padding="10"/><SizeFitter height="true"/>
                <rect name="Label"><Text text="One"/><SizeFitter height="true"/></rect>
              </rect>
              <rect name="Below" height="50"/>
            </rect>)");
    const float oneLine = Area("Label").Size().y;
    The<Text>("Label").SetText("Many words that will never fit on a single line");
    RunFrames();

    const float height = The<Text>("Label").PreferredHeight();
    EXPECT_GT(height, 2 * oneLine);
    EXPECT_THAT(Area("Label"), Spans(10, 1990 - height, 290, 1990));
    // The inner group is the label plus 10 of padding above and below, so Below starts 20 + height
    // under the top.
    EXPECT_THAT(Area("Below"), Spans(0, 1930 - height, 300, 1980 - height));
}

TEST_F(LayoutTest, AHiddenGridIsOnlyLaidOutOnRequest) {
    Show(R"(<rect name="Grid" dock="top-left" width="350" active="false">
              <GridLayout cellSize="100 50" spacing="10" padding="5" centerLastLine="true"/><SizeFitter height="true"/>
              <rect name="A"/><rect/><rect name="C"/><rect name="D"/>
            </rect>)");
    EXPECT_EQ(Area("Grid").Size().y, 0);

    Layout::Rebuild(The<RectTransform>("Grid"));
    // Three cells and two gaps take 320 of the inner 340; half the spare 20 puts A at 5 + 10. D,
    // alone on its line, starts at (350 - 100) / 2.
    EXPECT_THAT(Area("Grid"), Spans(0, 1880, 350, 2000));
    EXPECT_THAT(Area("A"), Spans(15, 1945, 115, 1995));
    EXPECT_THAT(Area("C"), Spans(235, 1945, 335, 1995));
    EXPECT_THAT(Area("D"), Spans(125, 1885, 225, 1935));
}

}  // namespace
}  // namespace ww
