/*
 * Feeds pointer, text and key input to canvases built from XML and checks which object receives it
 * and in what order. Input goes through the fixture's Down, Move, Up, Tap and Drag, which run
 * frames so that the events are delivered before the test looks. PointerLog records the press and
 * hover callbacks as words, while the controls are checked through their events and state. The
 * pointer's place carries over from one step to the next within a test, so the expected logs
 * depend on the order of the steps.
 */
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_stack.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "ui_test.h"

namespace ww {
namespace {

// kMiddle is the centre of the screen, where a rectangle lands by default; kCorner lies outside
// the small ones and serves as empty ground.
constexpr Vec2 kMiddle{500, 1000}, kCorner{10, 10};

class PointerLog final : public Component, public PressHandler, public HoverHandler {
public:
    // Empties the log as it returns it, so each check sees only the events since the last one.
    std::string Take() { return std::exchange(_log, {}); }

    void OnPointerDown(const PointerEvent&) override { _log += "down "; }
    void OnPointerUp(const PointerEvent&) override { _log += "up "; }
    void OnPointerClick(const PointerEvent&) override { _log += "click "; }
    void OnPointerEnter(const PointerEvent&) override { _log += "enter "; }
    void OnPointerExit(const PointerEvent&) override { _log += "exit "; }

private:
    std::string _log;
};

class PointerTest : public UiTest {
protected:
    std::string HitAt(Vec2 point) const {
        const auto hit = CanvasStack::Get().HitTest(point);
        return hit ? hit->name : "nothing";
    }
};

TEST_F(PointerTest, TheTopmostGraphicThatCatchesIsHit) {
    // Each entry is drawn after a Floor that fills the screen, so the answer is Floor whenever the
    // entry lets the pointer through. With x 60 the left edge is at 510, and a hit padding of 20
    // brings it to 490, past the pointer at 500. The 400 by 20 bar turned by 90 degrees covers 490
    // to 510 across and 900 to 1300 upwards.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<rect name="Top" size="100"><Image/></rect>)", "Top"},
        {R"(<rect name="Top" size="100"><InvisibleGraphic/><CanvasGroup alpha="0" interactable="false"/></rect>)",
         "Top"},
        {R"(<rect name="Top" size="100" x="60"><Image hitPadding="20"/></rect>)", "Top"},
        {R"(<rect name="Top" size="400 20" y="100" rotation="90"><Image/></rect>)", "Top"},
        {R"(<rect size="100"><Image hitTarget="false"/></rect>)", "Floor"},
        {R"(<rect size="100"><Image enabled="false"/></rect>)", "Floor"},
        {R"(<rect size="100" active="false"><Image/></rect>)", "Floor"},
        {R"(<rect size="100" scale="0"><Image/></rect>)", "Floor"},
        {R"(<rect><CanvasGroup blocksPointer="false"/><rect size="100"><Image/></rect></rect>)", "Floor"},
        {R"(<rect size="100" x="200"><RectMask/><rect size="900"><Image/></rect></rect>)", "Floor"},
        {R"(<rect size="100"><Canvas overrideSorting="true" sortingOrder="-1"/><Image/></rect>)", "Floor"},
    };
    for (const auto& [top, hit] : cases) {
        Show(fmt::format("<rect name='Floor' anchor='stretch'><Image/></rect>{}", top));
        EXPECT_EQ(HitAt(kMiddle), hit) << top;
        // An earlier canvas would otherwise stay on screen and could catch the pointer in the next
        // case.
        canvas->Destroy();
    }
    EXPECT_EQ(HitAt(kMiddle), "nothing");
}

TEST_F(PointerTest, ASortingOverrideLiftsACanvasOverLaterOnesButNotOutOfItsGroup) {
    Show(R"(<CanvasGroup/><rect name="Bar" size="100"><Canvas sortingOrder="5"/><Image/></rect>)");
    // Both references must be taken now, because the next Show points canvas at the new one, and
    // Named and The search only there.
    Canvas& bar = The<Canvas>("Bar");
    CanvasGroup& screen = *canvas->Get<CanvasGroup>();
    Show(R"(<rect name="Popup" anchor="stretch"><Image/></rect>)");
    EXPECT_EQ(HitAt(kMiddle), "Popup");
    // Until this is set, the sorting order of 5 has no effect and the later canvas wins.
    bar.overrideSorting = true;
    EXPECT_EQ(HitAt(kMiddle), "Bar");
    // The group on the first canvas still governs Bar, even though Bar is now sorted above Popup.
    screen.blocksPointer = false;
    EXPECT_EQ(HitAt(kMiddle), "Popup");
}

TEST_F(PointerTest, ASortingOverrideMadeOutsideACanvasKeepsItsPlaceOnceInOne) {
    WriteAsset("templates/sheet.xml",
               R"(<rect name="Sheet" size="100"><Canvas overrideSorting="true" sortingOrder="5"/><Image/></rect>)");
    Object& sheet = Prefab("sheet").Instantiate();
    RunFrames();
    Show(R"(<rect name="Popup" anchor="stretch"><Image/></rect>)");
    // The sheet has already lived through a frame without a canvas, so its sorting override has to
    // take effect on joining one.
    sheet.SetParent(canvas, Keep::Local);
    RunFrames();
    EXPECT_THAT(RectTransform::Of(sheet).ScreenRect(), Spans(450, 950, 550, 1050));
    EXPECT_EQ(HitAt(kMiddle), "Sheet(Clone)");
}

TEST_F(PointerTest, EveryDownGetsItsUpButOnlyATapClicks) {
    Show(R"(<rect name="Button"><rect size="100"><Image/></rect></rect>)");
    // The log sits on the parent while the image is on the child, so events must travel up from
    // the graphic that was hit.
    PointerLog& log = Named("Button").Add<PointerLog>();
    Tap(kMiddle);
    EXPECT_EQ(log.Take(), "enter down up click ");

    // No enter is logged, since the pointer still rests on the button after the tap.
    Down(kMiddle);
    Up(kCorner);
    EXPECT_EQ(log.Take(), "down exit up ");

    // The press began on empty ground, so the release over the button gives it neither an up nor a
    // click.
    Down(kCorner);
    Up(kMiddle);
    EXPECT_EQ(log.Take(), "enter ");

    // A second down without a release first closes the open press with an up. Deactivating the
    // button then sends exit and up, and the real release adds nothing.
    Down(kMiddle);
    Down(kMiddle);
    Named("Button").SetActive(false);
    Up(kMiddle);
    EXPECT_EQ(log.Take(), "down up down exit up ");
}

TEST_F(PointerTest, AButtonHeedsItsOwnAndItsGroupsSettingAndMayDestroyItself) {
    Show(R"(<CanvasGroup/><rect name="Button" size="100"><Image/><Button greyed="." interactable="false"/></rect>)");
    Button& button = The<Button>("Button");
    int clicks = 0;
    button.onClick.Subscribe(&owner, [&] {
        ++clicks;
        // Destroying the button inside its own click handler must not upset the call in progress;
        // the second tap below then finds nothing to click.
        Named("Button").Destroy();
    });
    Tap(kMiddle);
    EXPECT_EQ(The<Image>("Button").grey, 1);

    button.SetInteractable(true);
    canvas->Get<CanvasGroup>()->interactable = false;
    Tap(kMiddle);
    EXPECT_EQ(clicks, 0);

    canvas->Get<CanvasGroup>()->interactable = true;
    Tap(kMiddle);
    Tap(kMiddle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, ADragPassesFromAButtonToTheScrollViewOfItsDirection) {
    Show(R"(<rect name="Page" size="600"><ScrollView inertia="false"/><rect dock="top" size="600 2000">
              <rect name="Strip" dock="top" size="600"><ScrollView direction="horizontal" inertia="false"/>
                <rect name="Button" dock="left" size="2000 600"><Image/></rect>
            </rect></rect></rect>)");
    PointerLog& log = Named("Button").Add<PointerLog>();
    // Moving by 5 on each axis is too little to start a drag, so the press still ends in a click.
    Drag(kMiddle, kMiddle + Vec2{5, 5});
    Up(kMiddle);
    EXPECT_EQ(log.Take(), "enter down up click ");

    // The button gets its up as soon as a scroll view takes over the drag, before the pointer is
    // released, and no click follows.
    Drag(kMiddle, kMiddle + Vec2{-200, 20});
    EXPECT_EQ(log.Take(), "down up ");
    Up(kMiddle + Vec2{-200, 20});
    Drag(kMiddle, kMiddle + Vec2{-20, 200});
    Up(kMiddle + Vec2{-20, 200});
    EXPECT_EQ(log.Take(), "down up ");
    // Each view moved by 200 along its own axis; the 20 across was ignored, and so was the drag
    // meant for the other view.
    EXPECT_NEAR(The<ScrollView>("Strip").Offset(), 200, 0.01);
    EXPECT_NEAR(The<ScrollView>("Page").Offset(), 200, 0.01);
}

TEST_F(PointerTest, ASliderFollowsThePointerBeyondItsEnds) {
    Show(R"(<rect name="Slider" size="400 100"><Image/><Slider fill="." handle="Knob" value="0.5"/>
              <rect name="Knob" size="20"/></rect>)");
    std::vector<float> values;
    The<Slider>("Slider").onValueChanged.Subscribe(&owner, [&](float value) { values.push_back(value); });
    // The slider spans 300 to 700, so 400 gives (400 - 300) / 400 = 0.25, and the knob is centred
    // there.
    Down({400, 1000});
    EXPECT_THAT(Area("Knob"), Spans(390, 990, 410, 1010));
    EXPECT_EQ(The<Image>("Slider").FillAmount(), 0.25f);
    Move({900, 0});
    Up({950, 0});
    // Beyond the end the value is held at 1, and the release at 950 does not report it again.
    EXPECT_THAT(values, testing::ElementsAre(0.25f, 1));
}

TEST_F(PointerTest, AnInputFieldTakesWholeCharactersWhileItHasTheKeyboard) {
    Show(R"(<rect name="Field" size="400 100"><Image/><InputField label="Label" placeholder="Hint" characterLimit="5"/>
              <rect name="Label" anchor="stretch"><Text/></rect><rect name="Hint"/></rect>)");
    InputField& field = The<InputField>("Field");
    std::vector<std::string> ended;
    field.onEndEdit.Subscribe(&owner, [&](const std::string& text) { ended.push_back(text); });
    const auto type = [&](std::string_view text) {
        Input::Get().FeedText(text);
        RunFrames();
    };

    type("lost");
    EXPECT_TRUE(Named("Hint").Active());
    Tap(kMiddle);
    // The newline is dropped and the limit counts characters, not bytes: x and four syllables fit,
    // the fifth syllable does not, and Backspace then takes away one whole syllable.
    type("x\n등불지기님");
    Input::Get().FeedKey(Key::Backspace, true);
    Input::Get().FeedKey(Key::X, true);
    RunFrames();
    // The X key counts as typing here and not as a back press, because the field has the keyboard.
    EXPECT_FALSE(Input::Get().BackPressed());
    EXPECT_EQ(The<Text>("Label").ShownText(), "x등불지");
    EXPECT_FALSE(Named("Hint").Active());

    Tap(kCorner);
    type("lost");
    EXPECT_THAT(ended, testing::ElementsAre("x등불지"));
    EXPECT_EQ(field.GetText(), "x등불지");

    Tap(kMiddle);
    canvas->SetActive(false);
    // Hiding the canvas must release the keyboard at once, without waiting for a frame.
    EXPECT_FALSE(Input::Get().TextEntry());
}

}  // namespace
}  // namespace ww
