/*
 * Checks a list that reuses a small ring of views for any number of lines, and a pager that snaps
 * to whole pages. Build creates the list and counts each view prepared and each line bound, so the
 * tests can tell reuse from fresh work. The pager tells its listener, here the fixture itself, the
 * page on which it lands.
 */
#include "engine/ui/image.h"
#include "engine/ui/ui_test.h"
#include "foundation/lists/horizontal_snap_scroll_view.h"
#include "foundation/lists/recycling_list_view.h"

namespace ww {
namespace {

using namespace testing;

/// Lines of 100 with gaps of 15, in a viewport of 1000 that fills the lower half of the screen.
struct ListTest : UiTest {
    void Build(int lineCount, bool horizontal = false) {
        WriteAsset("templates/line.xml", fmt::format("<rect anchor='{}' size='100'><RecyclingListViewItem/></rect>",
                                                     horizontal ? "left" : "top"));
        Show(fmt::format(R"(<use template="ui/scroll" dock="bottom" size="1000" horizontal="{}">
                              <RecyclingListView ChildPrefab="line" scrollType="{}" startPadding="20"/>
                            </use>)",
                         horizontal, horizontal ? "Horizontal" : "Vertical"));
        list = Named("Scroll").Get<RecyclingListView>();
        // The callbacks are set before SetLineCount, which creates and binds the first views and
        // would otherwise go uncounted.
        list->PreInitCallback = [this](RecyclingListViewItem&) { ++prepared; };
        list->ItemCallback = [this](RecyclingListViewItem&, int line) { bound.push_back(line); };
        list->SetLineCount(lineCount);
    }

    int ViewCount() const { return Named("Content").ChildCount(); }
    Rect LineArea(int line) const { return list->GetRowItem(line)->GetRect().ScreenRect(); }
    // Returns only the lines bound by this scroll, in the order in which they were bound.
    std::vector<int> BoundByScrollingTo(float offset) {
        bound.clear();
        list->ScrollRect().SetOffset(offset);
        RunFrames();
        return bound;
    }

    Ref<RecyclingListView> list;
    std::vector<int> bound;
    int prepared = 0;
};

TEST_F(ListTest, AHundredThousandLinesTakeAsManyViewsAsAHundred) {
    Build(100);
    EXPECT_EQ(ViewCount(), 12);
    EXPECT_THAT(LineArea(0), Spans(450, 880, 550, 980));

    list->SetLineCount(100'000);
    Drag({500, 100}, {500, 900});
    EXPECT_FALSE(list->GetRowItem(0));
    Up({500, 900});
    list->ScrollToRow(99'999);
    RunFrames();
    // The last line lies about 11.5 million units down, where neighbouring floats are a whole unit
    // apart, so the tolerance is wider here.
    EXPECT_NEAR(LineArea(99'999).min.y, 20, 2);
    EXPECT_FALSE(list->GetRowItem(100'000));
    EXPECT_EQ(ViewCount(), 12);
    EXPECT_EQ(prepared, 12);
}

TEST_F(ListTest, ScrollingBindsOnlyTheLinesThatEnter) {
    Build(100);
    // The ring of 12 starts one line before the first in view, so at the very start one view has
    // no line.
    EXPECT_THAT(bound, SizeIs(11));
    EXPECT_THAT(BoundByScrollingTo(130), IsEmpty());
    EXPECT_THAT(BoundByScrollingTo(140), ElementsAre(11));
    EXPECT_THAT(BoundByScrollingTo(5000), SizeIs(12));
    // Going back by 230 is two steps of 115, so just two lines enter, the nearer one first. The
    // ring then holds 40 to 51.
    EXPECT_THAT(BoundByScrollingTo(5000 - 230), ElementsAre(41, 40));
    for (int line = 40; line < 52; ++line) EXPECT_EQ(list->GetRowItem(line)->CurrentRow, line);

    bound.clear();
    list->Refresh(50, 10);
    list->Refresh(*list->GetRowItem(41));
    EXPECT_THAT(bound, ElementsAre(50, 51, 41));
    list->Clear();
    EXPECT_THAT(canvas->GetAllInChildren<RecyclingListViewItem>(), IsEmpty());
}

TEST_F(ListTest, TheRingGrowsWithTheViewportAndNeverShrinks) {
    Build(100);
    for (const float height : {1500.f, 500.f}) {
        list->ScrollRect().GetRect().SetSize(Axis::Vertical, height);
        RunFrames();
        EXPECT_EQ(ViewCount(), 17);
    }
    // Growing prepares all 17 views anew and does not keep the first 12; shrinking the viewport
    // prepares none.
    EXPECT_EQ(prepared, 12 + 17);
}

TEST_F(ListTest, CentresALineAsFarAsTheEndsAllow) {
    Build(100, true);
    list->ScrollToRow(50);
    // A line is centred together with the gap of 15 that follows it, so its own centre sits 7.5 to
    // the left.
    EXPECT_NEAR(LineArea(50).Centre().x, 500 - 15 / 2.f, 0.1);
    EXPECT_EQ(list->GetRowScrollPosition(2), 1);
    EXPECT_EQ(list->GetRowScrollPosition(99), 0);
    list->SetLineCount(3);
    EXPECT_EQ(list->GetRowScrollPosition(2), 1);
}

struct PagerTest : UiTest, ISnapListen {
    void OnListen(int index) override { heard.push_back(index); }
    std::vector<int> heard;
};

TEST_F(PagerTest, ALongSwipeTurnsOnePageAndAShortOneSnapsBack) {
    WriteAsset("templates/dot.xml", "<rect size='20'><Image/></rect>");
    Show(R"(<use template="ui/scroll" size="800" horizontal="true">
              <HorizontalSnapScrollView contentRoot="#content" dotsRoot="../Dots" dotPrefab="dot"/>
              <edit path="#content">
                <rect dock="left" size="800"/><rect dock="left" size="800"/><rect dock="left" size="800"/>
              </edit>
            </use>
            <rect name="Dots" y="-500"/>)");
    auto& pager = The<HorizontalSnapScrollView>("Scroll");
    pager.PreInit(this);
    pager.Init(1, false);

    // A travel of 100 is the least that turns a page, so 99 snaps back. The third swipe starts on
    // the last page and has nowhere to go.
    for (const auto& [travel, page] : {std::pair{-99.f, 1}, {-100.f, 2}, {-300.f, 2}, {300.f, 1}}) {
        Drag({500, 1000}, {500 + travel, 1000}, 4);
        Up({500 + travel, 1000});
        RunSeconds(1);
        EXPECT_NEAR(pager.contentRoot->AnchoredPosition().x, -800 * page, 0.5) << travel;
        EXPECT_EQ(Named("Dots").ChildAt(page).Get<Image>()->GetColor(), pager.highlightDotColor);
    }
    EXPECT_THAT(heard, ElementsAre(1, 2, 2, 1));
    EXPECT_EQ(Named("Dots").ChildAt(0).LocalPosition().x, -100);

    // Three pages allow indices 0 to 2, so this is reported as an error and does not throw.
    pager.SetPageForIndex(3, true);
    EXPECT_THAT(Errors::Take(), ElementsAre(HasSubstr("page is Invalid..!, index: 3")));
}

}  // namespace
}  // namespace ww
