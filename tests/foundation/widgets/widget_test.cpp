/*
 * Builds widgets from markup on a canvas of 1000 by 2000, works them with a simulated finger and
 * checks where they end up. Coordinates start at the bottom left. Most reactions are animated, so
 * time has to run between an input and the check of its result.
 */
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_test.h"
#include "foundation/utils/graphic_extensions.h"
#include "foundation/utils/transform_extensions.h"
#include "foundation/widgets/button_sound.h"
#include "foundation/widgets/canvas_root_object.h"
#include "foundation/widgets/pressing_button.h"
#include "foundation/widgets/scale_button.h"
#include "foundation/widgets/slide_buttons.h"
#include "foundation/widgets/text_bg.h"

namespace ww {
namespace {

using namespace testing;
using WidgetTest = UiTest;

// The centre of the canvas, where a widget without a position of its own lies.
constexpr Vec2 kMiddle{500, 1000};

TEST_F(WidgetTest, AKitButtonShrinksAndClicksEvenWhileTimeStandsStill) {
    std::vector<std::string> sounds;
    ButtonSound::OnPlay().Subscribe(&owner, [&](const std::string& path) { sounds.push_back(path); });
    Show("<use template='ui/button' text='UI/ok'><CanvasGroup/></use>");
    // Stops game time, so the button can only move if its animation runs on unscaled time.
    Time::SetScale(0);
    const auto scale = [&] { return Named("Face").LocalScale().x; };

    Down(kMiddle);
    RunSeconds(0.2f);
    EXPECT_EQ(scale(), The<FixedScaleButton>("Button").pressingScale);
    Up(kMiddle);
    RunSeconds(0.2f);
    EXPECT_EQ(scale(), 1);

    // Neither a tap on the invisible button nor a press on the disabled one may count, so the one
    // sound noted comes from the first click.
    The<CanvasGroup>("Button").alpha = 0;
    Tap(kMiddle);
    The<Button>("Button").SetInteractable(false);
    RunSeconds(0.2f);
    Down(kMiddle);
    RunSeconds(0.2f);
    EXPECT_EQ(scale(), 1);
    EXPECT_THAT(sounds, ElementsAre("UI/ButtonClick1"));
}

TEST_F(WidgetTest, AJellyButtonWobblesBackToItsSize) {
    Show(
        R"(<rect size="200"><Button/><ScaleButton animationType="Jelly"/><rect><rect name="AnimationObject"/></rect></rect>)");
    Tap(kMiddle);
    RunFrames(3);
    EXPECT_GT(Named("AnimationObject").LocalScale().x, 1);
    // Starts a second wobble while the first is under way. The size must return to exactly 1 and
    // not to the stretched size found at the second tap.
    Tap(kMiddle);
    RunSeconds(0.5f);
    EXPECT_EQ(Named("AnimationObject").LocalScale(), Vec2(1, 1));
}

TEST_F(WidgetTest, APressingButtonSinksOntoItsShadow) {
    Show(R"(<rect name="Key" size="300 120"><Button/><PressingButton buttonSprite="ui/button/red"/>
              <rect name="MainImage"><Image/></rect><rect name="ShadowImage"><Image/></rect></rect>)");
    The<PressingButton>("Key").SetPressingDown(12);
    // The key is 300 by 120 around the middle, from 940 to 1060 in height. The shadow lies 12
    // lower, from 928 to 1048.
    EXPECT_THAT(Area("ShadowImage"), Spans(350, 928, 650, 1048));
    // Later siblings are drawn on top, so the main image has to come after the shadow although the
    // markup lists it first.
    EXPECT_EQ(Named("MainImage").SiblingIndex(), 1);
    Down(kMiddle);
    RunSeconds(0.2f);
    EXPECT_EQ(Area("MainImage"), Area("ShadowImage"));
}

TEST_F(WidgetTest, AToggleFlipsWhereverTheFingerIsLiftedAndMayBeSetWhileScaledAway) {
    Show("<use template='ui/toggle'/>");
    auto& toggle = The<SettingToggleButton>("Toggle");
    // At scale zero the knob and both of its end points fall on one spot, so the knob's place
    // cannot be worked out from their positions on the screen.
    toggle.Self().SetLocalScale({});
    toggle.SetChecked(true, false);
    toggle.Self().SetLocalScale({1, 1});
    RunSeconds(0.3f);
    EXPECT_EQ(Named("Knob").Position(), Named("On").Position());
    EXPECT_EQ(The<Image>("Groove").GetSprite().Name(), "ui/toggle/on");

    // Moves the finger off the toggle without lifting it. The state stays until the finger goes
    // up, and then flips even out there.
    Drag(kMiddle, {100, 100});
    EXPECT_TRUE(toggle.isChecked.Value());
    Up({100, 100});
    RunSeconds(0.3f);
    EXPECT_FALSE(toggle.isChecked.Value());
    EXPECT_EQ(Named("Knob").Position(), Named("Off").Position());
}

TEST_F(WidgetTest, TheSelectorMovesItsKnobAndNamesItsState) {
    Show("<use template='ui/selector'/>");
    Tap(Named("High").Position());
    RunSeconds(0.3f);
    EXPECT_EQ(Named("Knob").Position(), Named("High").Position());
    EXPECT_EQ(The<Text>("Label").GetText(), "High");
}

TEST_F(WidgetTest, AFadingCanvasRootStopsInputAtOnceUnlessToldNotTo) {
    Show(R"(<rect name="Plain"><CanvasGroup/><CanvasRootObject/></rect>
            <rect name="AlphaOnly"><CanvasGroup/><CanvasRootObject isNotChangeGroupSetting="true"/></rect>)");
    for (const char* name : {"Plain", "AlphaOnly"}) The<CanvasRootObject>(name).SetActiveCanvasGroup(false, 0.3f);
    const auto &plain = The<CanvasGroup>("Plain"), &alphaOnly = The<CanvasGroup>("AlphaOnly");
    // No frame has run since the fade began: alpha is still 1, but input is already off.
    EXPECT_TRUE(plain.alpha == 1 && !plain.blocksPointer && !plain.interactable);

    // Showing at once must also cancel the fade under way, or alpha would still sink to 0 in the
    // next half second.
    The<CanvasRootObject>("Plain").SetActiveCanvasGroup(true, 0);
    RunSeconds(0.5f);
    EXPECT_EQ(plain.alpha, 1);
    EXPECT_TRUE(alphaOnly.alpha == 0 && alphaOnly.blocksPointer);
}

TEST_F(WidgetTest, TextAndItsBackgroundAreSizedToEachOther) {
    Show(
        "<rect name='Back' size='300'><TextBG/><use template='ui/text' anchor='stretch' literal='Long enough to take "
        "two lines'/></rect>");
    auto& text = The<Text>("Text");
    The<TextBG>("Back").setSize();
    // The background takes its height from the wrapped text, plus 10.
    EXPECT_NEAR(Area("Back").Size().y, text.PreferredHeight() + 10, 0.01);

    GameUIGraphicExtensions::SetTextWithSize(text, "Wickward", 100, 60);
    // The font is fitted to the width of 100, so the text comes close to it without exceeding it.
    // A width of 0 fits nothing, and the size stops at 1.
    EXPECT_THAT(text.PreferredWidth(), AllOf(Gt(90), Le(100)));
    GameUIGraphicExtensions::SetTextWithSize(text, "Wickward", 0, 60);
    EXPECT_EQ(text.FontSize(), 1);
}

TEST_F(WidgetTest, EdgesAreSetInwardFromTheAnchors) {
    Show("<rect name='Box' size='10' x='70'/>");
    using Edges = RectTransformExtensions;
    auto& box = The<RectTransform>("Box");
    // The calls run from the inside out, each passing the box on: stretch, left 1, right 2, bottom
    // 3, top 4. On this canvas that leaves 1 to 998 across and 3 to 1996 up.
    Edges::SetTop(Edges::SetBottom(Edges::SetRight(Edges::SetLeft(Edges::SetStretchAll(box), 1), 2), 3), 4);
    EXPECT_THAT(Area("Box"), Spans(1, 3, 998, 1996));
    Edges::SetStretchLeft(box, 50);
    EXPECT_THAT(Area("Box"), Spans(0, 0, 50, 2000));
}

TEST_F(WidgetTest, NoLabelOfTheGalleryOverflowsInAnyLanguage) {
    Show("<use template='ui/gallery'/>");
    for (const Locale& locale : Localization::Locales()) {
        Localization::Select(locale.code);
        // Lets the labels take up the new language before they are measured.
        RunFrames();
        for (const auto& text : canvas->GetAllInChildren<Text>()) EXPECT_FALSE(text->Overflows()) << text->GetText();
    }
}

}  // namespace
}  // namespace ww
