/*
 * Follows screen changes over simulated time by the order of the hooks and the alpha of the
 * screens. NotingScreen writes to a list kept by PerRun, which the fixture refers to as well, so
 * the hooks of different screens form one sequence. PreInit must come before ChangeScreen, and a
 * change proceeds over the frames that follow.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_test.h"
#include "foundation/screens/screen_manager.h"

namespace ww {
namespace {

using namespace testing;

// A type of its own, because PerRun is asked for its object by type.
struct ScreenCalls : std::vector<std::string> {};

struct NotingScreen : ScreenBase {
    void ShowWill() override { Note("ShowWill"); }
    void ShowDone() override { Note("ShowDone"); }
    void DismissWill() override { Note("DismissWill"); }
    void DismissDone() override { Note("DismissDone"); }
    void Note(const char* hook) const { PerRun<ScreenCalls>().push_back(Self().name + " " + hook); }
};
WW_COMPONENT(NotingScreen);

struct ScreenTest : UiTest {
    ScreenTest() {
        Show(R"(<rect name="A"><CanvasGroup/><NotingScreen/></rect>
                <rect name="B"><CanvasGroup/><NotingScreen/></rect>
                <rect name="B"><CanvasGroup/><NotingScreen/></rect>
                <rect name="Off" active="false"><CanvasGroup/><NotingScreen/></rect>)");
    }

    float Alpha(std::string_view name) const { return The<CanvasGroup>(name).alpha; }
    void StartOnA(const ScreenManagerSettings& settings) {
        screens.PreInit(*canvas, settings);
        screens.ChangeScreen("A");
        RunSeconds(0.3f);
        // Drops the hooks of A's own entrance, so a test sees only those of the change it makes.
        calls.clear();
    }

    ScreenManager& screens = *ScreenManager::Instance();
    std::vector<std::string>& calls = PerRun<ScreenCalls>();
};

TEST_F(ScreenTest, TheFirstScreenFadesInQuicklyAndUnknownOnesAreDropped) {
    // The first screen is done within 0.3 s, so this default of 5 s does not apply to it.
    screens.PreInit(*canvas, {.defaultChangeTime = 5});
    for (const char* name : {"", "Off", "B"}) screens.ChangeScreen(name);
    EXPECT_THROW(screens.GetCurrScreen(), Error);

    RunSeconds(0.3f);
    EXPECT_THAT(calls, ElementsAre("B ShowWill", "B ShowDone"));
    EXPECT_EQ(&screens.GetCurrScreen().Self(), &canvas->ChildAt(1));
    EXPECT_EQ(Alpha("B"), 1);
    EXPECT_EQ(Alpha("A"), 0);
}

TEST_F(ScreenTest, AChangeFadesOneAfterTheOtherOrBothTogether) {
    StartOnA({.defaultChangeTime = 1});
    screens.ChangeScreen("B");
    // Halfway through the 1 s in which A fades out, so B has not begun to appear.
    RunSeconds(0.5f);
    EXPECT_TRUE(screens.IsTransitioning);
    EXPECT_EQ(Alpha("B"), 0);
    EXPECT_FALSE(The<CanvasGroup>("A").blocksPointer);
    RunSeconds(2);
    EXPECT_THAT(calls, ElementsAre("A DismissWill", "A DismissDone", "B ShowWill", "B ShowDone"));

    StartOnA({.changeScreenBoth = true});
    screens.ChangeScreen("B", 1);
    RunSeconds(0.5f);
    // The product is above zero only if both screens are partly visible at the same moment.
    EXPECT_GT(Alpha("A") * Alpha("B"), 0);
    RunSeconds(1);
    EXPECT_THAT(calls, ElementsAre("A DismissWill", "B ShowWill", "A DismissDone", "B ShowDone"));
    EXPECT_FALSE(screens.IsTransitioning);
}

TEST_F(ScreenTest, OutlivesScreensThatEndDuringAChange) {
    StartOnA({});
    screens.ChangeScreen("B", 1);
    RunSeconds(0.5f);
    // Destroys both screens halfway through the change. No later hook may run on them, and the
    // transition flag must still be cleared.
    canvas->Destroy();
    RunSeconds(2);
    EXPECT_THAT(calls, ElementsAre("A DismissWill"));
    EXPECT_FALSE(screens.IsTransitioning);
}

}  // namespace
}  // namespace ww
