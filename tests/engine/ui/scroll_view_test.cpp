/*
 * Exercises scrolling by code, drag, flick and wheel, and the grid that creates cells only for the
 * items in sight. ShowList and ShowGrid build the view, and the tests then compare offsets, areas
 * and the names of the shown cells. Offsets count units from the start of the content, while the
 * normalized position runs from 1 at the start to 0 at the end. NumberedCells hands out and takes
 * back the grid's cells and counts how many it had to create.
 */
#include "engine/ui/recycling_grid.h"
#include "engine/ui/ui_tweens.h"
#include "ui_test.h"

namespace ww {
namespace {

using testing::ElementsAre;

class ScrollViewTest : public UiTest {
protected:
    // The view covers 300 to 700 and 800 to 1200. An item of 3400 in a view of 400 leaves 3000 to
    // scroll.
    ScrollView& ShowList() {
        Show(R"(<rect name="View" size="400"><ScrollView/>
                  <rect name="Content" dock="stretch-top"><ColumnLayout/><SizeFitter height="true"/>
                    <rect name="Item" size="400 3400"/>
                </rect></rect>)");
        return The<ScrollView>("View");
    }
};

TEST_F(ScrollViewTest, ThePositionMovesTheContentAtOnceAndIsReportedLater) {
    ScrollView& view = ShowList();
    // Lets reports caused by building the view pass before the test subscribes.
    RunFrames();
    std::vector<float> reported;
    view.onValueChanged.Subscribe(&owner, [&](float position) { reported.push_back(position); });
    EXPECT_EQ(view.NormalizedPosition(), 1);

    The<RectTransform>("Item").SetSize({400, 1400});
    // The item's new height has not been laid out by a frame yet, so the position must take it
    // into account itself: 1400 - 400 leaves 1000 to scroll.
    view.SetNormalizedPosition(0);
    EXPECT_THAT(Area("Content"), Spans(300, 800, 700, 2200));
    RunFrames(5);
    EXPECT_THAT(reported, ElementsAre(0));

    TweenScroll(view, 0.75f, 0.2f);
    RunSeconds(0.3f);
    // A position of 0.75 is a quarter of the way from the start, and 0.25 * 1000 = 250.
    EXPECT_NEAR(view.Offset(), 250, 0.01);
}

TEST_F(ScrollViewTest, AFlickCoastsEvenWhenPausedUntilItIsTouched) {
    ScrollView& view = ShowList();
    Time::SetScale(0);
    Drag({500, 850}, {500, 1150});
    Up({500, 1150});
    RunSeconds(0.2f);
    // The finger travelled 300; the rest is coasting, which goes on although the time scale is 0.
    EXPECT_GT(view.Offset(), 450);

    const float caughtAt = view.Offset();
    Down({500, 1000});
    RunSeconds(0.2f);
    EXPECT_EQ(view.Offset(), caughtAt);

    Move({500, 1100});
    // Holding still before the release lets the speed die down, so the view stays where the finger
    // left it.
    RunSeconds(0.5f);
    Up({500, 1100});
    RunSeconds(0.5f);
    EXPECT_NEAR(view.Offset(), caughtAt + 100, 1);
}

TEST_F(ScrollViewTest, APullPastTheEndResistsAndSpringsBackAndTheWheelStopsThere) {
    ScrollView& view = ShowList();
    Drag({500, 1100}, {500, 800});
    // A pull of 300 past the start moves the content by clearly less than that.
    EXPECT_THAT(view.Offset(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
    Up({500, 800});
    RunSeconds(1.5f);
    EXPECT_NEAR(view.Offset(), 0, 0.01);

    // The pointer has to be over the view for the wheel to reach it. Unlike a pull, the wheel does
    // not go beyond the end at 3000.
    Move({500, 1000});
    Input::Get().FeedWheel(-1000);
    RunFrames();
    EXPECT_NEAR(view.Offset(), 3000, 0.01);
}

/// Names each cell after its item.
class NumberedCells final : public Tracked, public CellSource {
public:
    // Reuses the cell returned last and creates one only when none is spare, so made equals the
    // largest number of cells in use at once.
    Object& TakeCell() override {
        if (_spare.empty()) {
            ++made;
            return Object::Create("").Add<RectTransform>().Self();
        }
        Object& cell = *_spare.back();
        _spare.pop_back();
        return cell;
    }
    void ReturnCell(Object& cell) override {
        // A returned cell loses its name, so one that the grid still listed would show up nameless
        // in Shown.
        cell.name.clear();
        _spare.push_back(&cell);
    }
    void FillCell(Object& cell, int index) override { cell.name = std::to_string(index); }

    int made = 0;

private:
    std::vector<Object*> _spare;
};

class RecyclingGridTest : public UiTest {
protected:
    RecyclingGrid& ShowGrid(std::string_view attributes, std::string_view content) {
        Show(fmt::format(R"(<rect name="Grid" dock="bottom-left" size="250 200">
                              <RecyclingGrid cellSize="100" spacing="10" {}/><rect name="Content" {}/></rect>)",
                         attributes, content));
        The<RecyclingGrid>("Grid").SetSource(&source);
        return The<RecyclingGrid>("Grid");
    }

    // Joins the names with a space after each, and also checks that the cells' sibling order
    // matches the order of their items.
    std::string Shown() const {
        const auto cells = The<RecyclingGrid>("Grid").Cells();
        EXPECT_TRUE(std::ranges::is_sorted(cells, {}, [](const Ref<Object>& cell) { return cell->SiblingIndex(); }));
        std::string names;
        for (const Ref<Object>& cell : cells) names += cell->name + ' ';
        return names;
    }

    NumberedCells source;
};

TEST_F(RecyclingGridTest, OnlyTheCellsInSightExist) {
    RecyclingGrid& grid = ShowGrid("leading='120'", "dock='top'");
    canvas->SetActive(false);
    grid.Refill(1001);
    EXPECT_EQ(Shown(), "0 1 ");
    // Two lanes take 210 of 250, so they start at 20 and 130. The leading 120 puts the first row's
    // top at 200 - 120 = 80, and the next row would begin at 230, out of sight.
    EXPECT_THAT(Area("1"), Spans(130, -20, 230, 80));

    canvas->SetActive(true);
    grid.SetNormalizedPosition(0);
    EXPECT_EQ(Shown(), "998 999 1000 ");
    EXPECT_THAT(Area("1000"), Spans(20, 0, 120, 100));

    // Pulling down by 50 brings the row of 996 and 997 into view while the last row still shows,
    // so five cells are needed.
    Drag({100, 190}, {100, 140});
    EXPECT_EQ(Shown(), "996 997 998 999 1000 ");
    EXPECT_EQ(source.made, 5);
}

TEST_F(RecyclingGridTest, AReloadStaysPutAsFarAsItCanAndARefillStartsOver) {
    RecyclingGrid& grid = ShowGrid("", "dock='top'");
    grid.Refill(100);
    grid.SetOffset(550);
    grid.Reload(50);
    // Rows are 110 apart, so offset 550 starts at row 5, whose first item is 10.
    EXPECT_EQ(Shown(), "10 11 12 13 ");
    // Seven items fill four rows, 430 high, so the offset is cut from 550 to 230, where row 2 is
    // still partly visible.
    grid.Reload(7);
    EXPECT_EQ(Shown(), "4 5 6 ");
    grid.Refill(100);
    EXPECT_EQ(Shown(), "0 1 2 3 ");

    // At 340 three lanes fit, taking 320 and starting at 10.
    The<RectTransform>("Grid").SetSize({340, 200});
    RunFrames();
    EXPECT_EQ(Shown(), "0 1 2 3 4 5 ");
    EXPECT_THAT(Area("2"), Spans(230, 100, 330, 200));
    grid.Refill(0);
    EXPECT_EQ(Shown(), "");
}

TEST_F(RecyclingGridTest, AShortStripRestsAtItsPivotAndALongOneAtItsStart) {
    RecyclingGrid& grid = ShowGrid("direction='horizontal' lanes='1'", "");
    grid.Refill(1);
    RunSeconds(1);
    // One cell of 100 is centred in 250, and a second of running shows that nothing pulls it away.
    EXPECT_THAT(Area("0"), Spans(75, 50, 175, 150));
    grid.Refill(10);
    EXPECT_THAT(Area("0"), Spans(0, 50, 100, 150));
}

}  // namespace
}  // namespace ww
