/*
 * Fires signals and presses the back key in the lobby, lets time pass, and reads the views back by
 * their path in the canvas tree. An element's height, alpha and presence stand for what a player
 * sees.
 */
#include "backend/signals.h"
#include "engine/async/signal_bus.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_stack.h"
#include "engine/ui/rect_transform.h"
#include "support/game_test.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SystemViewsTest : public GameTest {
protected:
    void SetUp() override { EnterLobby(); }
    float HeightOf(std::string_view path) { return Find<RectTransform>(path).AnchoredPosition().y; }
};

TEST_F(SystemViewsTest, AMessageThatComesWhileTheLastFadesOutGetsItsFullTime) {
    Get<SignalBus>().Fire(SystemSignal{"system_NotEnoughGold"});
    // Lands inside the fade, as the second half of the test measures it: 1.9 s after a message it
    // still rests at 30 with full alpha, and by 2.3 s it is gone.
    Wait(2.1f);
    EXPECT_GT(HeightOf("SystemPopup"), 30);

    Get<SignalBus>().Fire(SystemSignal{"system_ContentLock", "8"});
    EXPECT_EQ(Read("SystemPopup"), "Clear stage 8 to unlock this.");
    EXPECT_EQ(HeightOf("SystemPopup"), 0);
    Wait(1.9f);
    EXPECT_EQ(HeightOf("SystemPopup"), 30);
    EXPECT_EQ(Find<CanvasGroup>("SystemPopup").alpha, 1);
    Wait(0.4f);
    EXPECT_FALSE(TryFind("SystemPopup"));
}

TEST_F(SystemViewsTest, TheWaitOverlayBlocksTapsAndOneHideUndoesAnyNumberOfShows) {
    // The leading false hides an overlay that isn't shown and must not upset the shows after it.
    // The single false further down then undoes both shows.
    for (const bool show : {false, true, true}) Get<SignalBus>().Fire(LoadingSignal{show});
    Wait(0.7f);
    EXPECT_TRUE(CanvasStack::Get().HitTest({100, 100})->IsWithin(Find("LoadingView")));
    EXPECT_GT(HeightOf("LoadingView/Dot[2]"), -30);

    Get<SignalBus>().Fire(LoadingSignal{false});
    EXPECT_FALSE(TryFind("LoadingView"));
    Get<SignalBus>().Fire(LoadingSignal{true});
    // The dots leave -30 one after the other, so 0.2 s after a new show the first has moved and
    // the second has not.
    Wait(0.2f);
    EXPECT_GT(HeightOf("LoadingView/Dot[0]"), -30);
    EXPECT_EQ(HeightOf("LoadingView/Dot[1]"), -30);
}

TEST_F(SystemViewsTest, OnlyTheNetworksReturnClosesTheConnectivityPopup) {
    Operator().SetOffline(true);
    WaitForPopup("InternetCheckPopup");
    Back();
    Wait(1);
    EXPECT_THAT(OpenPopups(), ElementsAre("InternetCheckPopup"));
    Operator().SetOffline(false);
    WaitUntil([&] { return OpenPopups().empty(); }, "the popup to close");
}

TEST_F(SystemViewsTest, TheProgramEndsOnlyWhenTheExitIsConfirmed) {
    Back();
    Tap("GameExitPopup/Cancel");
    Wait(0.5f);
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_FALSE(Device::Get().QuitRequested());
    Back();
    Tap("GameExitPopup/Quit");
    EXPECT_TRUE(Device::Get().QuitRequested());
}

}  // namespace
}  // namespace ww
