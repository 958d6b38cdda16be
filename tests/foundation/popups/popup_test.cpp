/*
 * Opens and closes popups over simulated time and checks the stack, the visible panels and the
 * order of the hooks. The PopupTest fixture puts three prefabs on the canvas, hands their names to
 * a PopupManager2 and keeps references to the manager and its popups. Show requests take effect on
 * later frames, so a test lets time run through Settle, Open or RunSeconds before it looks at the
 * result. The last test drives the PopupManager singleton instead, with popups built from
 * templates.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_test.h"
#include "foundation/popups/currency_bar_show_signal.h"
#include "foundation/popups/popup_base.h"
#include "foundation/popups/popup_base2.h"
#include "foundation/popups/popup_manager.h"

namespace ww {
namespace {

using namespace testing;
using Names = std::vector<std::string>;

/// Notes its hooks, and fails in the one it is told to.
struct Probe : PopupBase2 {
    // Note returns the probe so that the base hook follows in the same expression. When Note
    // fails, the base hook does not run.
    void ShowWill() override { Note("ShowWill").PopupBase2::ShowWill(); }
    void ShowDone() override { Note("ShowDone").PopupBase2::ShowDone(); }
    void HideWill() override { Note("HideWill").PopupBase2::HideWill(); }
    void SetGoodsArea() override { Note("Reopened"); }

    Probe& Note(const std::string& hook) {
        calls.push_back(hook);
        // The hook is recorded before it fails, so calls also holds the failing one.
        if (hook == failsIn) Fail("broken {}", hook);
        return *this;
    }
    Object& Panel() const { return *_popupTrs; }
    // Being active is not enough, since a covered popup stays active while its panel is hidden.
    bool Visible() const { return Self().Active() && Panel().Get<CanvasGroup>()->alpha == 1; }

    Names calls;
    std::string failsIn;
};

struct A : Probe {};
struct B : Probe {};
struct C : Probe {};
// Neither registered as a component nor given to the manager, so that requests for it must fail.
struct Unlisted : Probe {};
WW_COMPONENT(A);
WW_COMPONENT(B);
WW_COMPONENT(C);

struct PopupTest : UiTest {
    // The order matters: a prefab needs its template written, and GetPopup is called only after
    // InitPopups.
    PopupTest() {
        Show("");
        for (const std::string name : {"A", "B", "C"}) {
            WriteAsset("templates/Test/" + name + ".xml", "<use template='ui/popup'><" + name + "/></use>");
            Prefab("Test/" + name).Instantiate();
        }
        PopupManagerSettings2 settings{Names{"A", "", "B", "C"}, true};
        // Keeps a copy of the list at each notice, so tests can compare the whole history and not
        // just the final stack.
        settings.onChangedPopupList = [this](const Names& shown) { changes.push_back(shown); };
        popups = &world.SceneContainer().Make<PopupManager2>(RectTransform::Of(*canvas), settings);
        popups->InitPopups();
        a = &popups->GetPopup<A>();
        b = &popups->GetPopup<B>();
        c = &popups->GetPopup<C>();
        Settle();
    }

    void Settle() { RunSeconds(2); }
    void Open(const Names& names) {
        for (const std::string& name : names) popups->ShowPopup(name);
        Settle();
    }
    const Names& Stack() const { return popups->showingPopupList; }

    Ref<PopupManager2> popups;
    Ref<Probe> a, b, c;
    std::vector<Names> changes;
};

TEST_F(PopupTest, OpensOnALaterFrameAndEntersTheStackOnceWhenDone) {
    EXPECT_EQ(a, &popups->ShowPopup<A>(0.5f));
    popups->ShowPopup("A");
    // Ends just short of the 0.5 s delay. The next step reaches 0.6 s, when the popup has begun to
    // enter but is not on the stack yet.
    RunSeconds(0.46f);
    EXPECT_FALSE(a->Self().Active());
    RunSeconds(0.14f);
    EXPECT_THAT(a->calls, ElementsAre("ShowWill"));
    EXPECT_THAT(Stack(), IsEmpty());

    Settle();
    EXPECT_THAT(a->calls, ElementsAre("ShowWill", "ShowDone"));
    EXPECT_THAT(changes, ElementsAre(Names{"A"}));
    EXPECT_TRUE(a->Visible());
    EXPECT_EQ(a->Self().LocalScale(), Vec2(1, 1));
}

TEST_F(PopupTest, TheCloseButtonBringsBackThePopupBelow) {
    std::vector<bool> bar;
    Inject<SignalBus>()->Subscribe<CurrencyBarShowSignal>(
        &owner, [&](CurrencyBarShowSignal signal) { bar.push_back(signal.Show); });
    a->currencyBarShow = b->currencyBarShow = false;
    Open({"B", "A"});
    EXPECT_FALSE(b->Visible());
    // The covered popup loses only its visible panel; its object stays active.
    EXPECT_TRUE(b->Self().Active());

    Tap(a->Panel().Child("Close").Position());
    Settle();
    EXPECT_FALSE(a->Self().Active());
    EXPECT_TRUE(b->Visible() && b->IsShown);
    EXPECT_THAT(b->calls, ElementsAre("ShowWill", "ShowDone", "Reopened"));
    // The last two values show the bar coming on and going off again, which leaves it as B wants
    // it with currencyBarShow false.
    EXPECT_THAT(bar, ElementsAre(false, false, true, false));
}

TEST_F(PopupTest, ThePopupBelowStaysHiddenWhenAnotherRequestWaits) {
    Open({"A", "B"});
    popups->PopHidePopup();
    // A is already on the stack and is requested again before any frame has run since B was
    // popped. It is not entered twice, and the waiting request keeps it from being brought back
    // into view.
    Open({"A"});
    EXPECT_THAT(Stack(), ElementsAre("A"));
    EXPECT_FALSE(a->Visible());
}

TEST_F(PopupTest, HideChangeAndHideAllEditTheStack) {
    popups->ChangePopup("A");
    Open({"B"});
    // Replaces only the top: {A, B} becomes {A} and then {A, C}. Hiding A next takes it out from
    // below C, and hiding B changes nothing as it has already left.
    popups->ChangePopup("C");
    popups->HidePopup<A>();
    popups->HidePopup<B>();
    Settle();
    EXPECT_THAT(changes, ElementsAre(Names{"A"}, Names{"A", "B"}, Names{"A"}, Names{"A", "C"}, Names{"C"}));
    EXPECT_TRUE(c->Visible());
    EXPECT_FALSE(a->Visible() || b->Visible());

    changes.clear();
    a->calls.clear();
    popups->InsertPopups({"A", "B"});
    // Inserted popups go below the shown ones, at once and with the first name nearest the top: A
    // and B under C give B, A, C.
    EXPECT_THAT(Stack(), ElementsAre("B", "A", "C"));
    popups->PopHideAll();
    Settle();
    EXPECT_THAT(Stack(), IsEmpty());
    EXPECT_THAT(changes, IsEmpty());
    EXPECT_THAT(a->calls, IsEmpty());
    EXPECT_FALSE(c->Self().Active());
}

TEST_F(PopupTest, WaitingPopupsComeOneByOneAndNothingRunsWhileIgnoring) {
    popups->IsIgnoring = true;
    popups->AddWaitingPopupQueue<B>();
    popups->AddWaitingPopupQueue<C>();
    // A is requested last but comes first, because the waiting popups B and C come up one at a
    // time after it, each once the one before is hidden.
    Open({"A"});
    EXPECT_THAT(Stack(), IsEmpty());

    popups->IsIgnoring = false;
    for (const char* expected : {"A", "B", "C"}) {
        Settle();
        EXPECT_THAT(Stack(), ElementsAre(expected));
        popups->PopHidePopup();
    }
}

TEST_F(PopupTest, AFailedRequestNeverStallsTheQueue) {
    a->failsIn = "ShowWill";
    b->failsIn = "ShowDone";
    c->failsIn = "HideWill";
    // The typed request throws at the call, while the request by name further down is accepted and
    // fails later in the queue.
    EXPECT_THROW(popups->ShowPopup<Unlisted>(), Error);
    Open({"A", "B", "C"});
    popups->ChangePopup("Unlisted");
    Settle();
    // A failed before it was shown and never entered. B failed only after showing, and C fails
    // only on hiding, so both are on the stack.
    EXPECT_THAT(Stack(), ElementsAre("B", "C"));

    popups->PopHidePopup();
    popups->PopHidePopup();
    Settle();
    EXPECT_THAT(Stack(), IsEmpty());
    EXPECT_FALSE(a->Self().Active() || b->Self().Active() || c->Self().Active());
    EXPECT_THAT(Errors::Take(), SizeIs(5));
}

TEST_F(PopupTest, EachSlideComesFromItsSideAtFullSizeEvenAfterAScaleDown) {
    using enum PopupShowTransitionType;
    const std::pair<PopupShowTransitionType, Vec2> starts[] = {
        {Up, {0, -2000}}, {Down, {0, 2000}}, {Left, {-1000, 0}}, {Right, {1000, 0}}};
    // With this ease the panel still stands at its exact start after six frames, instead of
    // somewhere along the way.
    a->showEase = Ease::Step;
    for (const auto& [type, start] : starts) {
        a->popupShowType = type;
        popups->ShowPopup<A>();
        RunFrames(6);
        EXPECT_EQ(a->Panel().LocalPosition(), start);
        Settle();
        EXPECT_EQ(a->Panel().LocalPosition(), Vec2{});
        EXPECT_EQ(a->Panel().LocalScale(), Vec2(1, 1));
        a->OnPressedBackKey();
        Settle();
        // Closing leaves the panel at scale zero, so the next round also proves that opening
        // restores the full size.
        EXPECT_EQ(a->Panel().LocalScale(), Vec2{});
    }
}

TEST_F(PopupTest, TheSceneMayEndInTheMiddleOfATransition) {
    Open({"A"});
    popups->ChangePopup("B");
    // Stops a few frames into the change from A to B, so that the scene is replaced while the
    // transition is running.
    RunFrames(4);
    WriteAsset("scenes/Empty.xml", "<scene/>");
    world.LoadScene("Empty");
    Settle();
    EXPECT_FALSE(popups || a);
}

using FirstPopupTest = UiTest;

TEST_F(FirstPopupTest, AnAnimatorPopupHoldsTheQueueUntilItsClipEnds) {
    const std::string panel = "<rect name='Popup'><CanvasGroup/><CanvasRootObject/></rect>";
    WriteAsset(
        "animations/entrance.xml",
        "<animator><state name='Reset'/><state name='In' length='2' events='end: OnInAnimationDone'/></animator>");
    WriteAsset("templates/Test/Slow.xml",
               "<rect><AnimatorPopup dimmingHave='false'/><Animator controller='entrance'/>" + panel + "</rect>");
    WriteAsset("templates/Test/Plain.xml", "<rect><PopupBase dimmingHave='false'/>" + panel + "</rect>");
    WriteAsset("templates/Test/Broken.xml", "<rect><PopupBase/>" + panel + "</rect>");
    Show("");
    PopupManager& popups = *PopupManager::Instance();
    popups.PreInit(RectTransform::Of(*canvas), "Test", {Names{"Broken"}});
    // Broken has no dimming and, unlike the other templates, does not switch it off with
    // dimmingHave='false'.
    EXPECT_THAT(Errors::Take(), ElementsAre(HasSubstr("Dimming is not exist! name: Broken")));
    popups.PreInit(RectTransform::Of(*canvas), "Test", {Names{"Slow", "Missing", "Plain"}});

    popups.ShowPopup("Slow");
    popups.AddPopupAction(PopupAction1::Show, "Plain");
    // The entrance clip lasts 2 s. At 1.5 s it still holds back Plain as well as Slow, and at 2.5
    // s both are on the stack.
    RunSeconds(1.5f);
    EXPECT_THAT(popups.showingPopupList, IsEmpty());
    RunSeconds(1);
    EXPECT_THAT(popups.showingPopupList, ElementsAre("Slow", "Plain"));

    PopupView& plain = *popups.PopupDic.At("Plain");
    plain.OnPressedBackKey();
    RunSeconds(1);
    EXPECT_THAT(popups.showingPopupList, ElementsAre("Slow"));
    // With this manager a closed popup stays active and is hidden by its alpha alone.
    EXPECT_TRUE(plain.Self().Active());
    EXPECT_EQ(plain.Self().Child("Popup").Get<CanvasGroup>()->alpha, 0);
}

}  // namespace
}  // namespace ww
