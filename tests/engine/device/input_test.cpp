/*
 * Checks keyboard input, the opening of web pages and the shape of the play area. Key events are
 * fed in between frames and take effect at the next BeginFrame, which also ends the presses of the
 * frame before.
 */
#include <gtest/gtest.h>

#include "engine/device/device.h"
#include "engine/device/input.h"
#include "engine/device/window.h"

namespace ww {
namespace {

TEST(Input, AKeyTappedBetweenTwoFramesIsPressedOnce) {
    Input input;
    input.FeedKey(Key::Escape, true);
    input.FeedKey(Key::Escape, false);
    EXPECT_FALSE(input.BackPressed());
    input.BeginFrame();
    // The key is already up again, but the press must still show for one frame, or quick taps
    // would be lost.
    EXPECT_TRUE(input.BackPressed());
    input.BeginFrame();
    EXPECT_FALSE(input.BackPressed());
}

TEST(Input, AHeldKeySteersAndRepeatsButIsNotPressedAgain) {
    Input input;
    for (const Key key : {Key::A, Key::Left, Key::W}) input.FeedKey(key, true);
    input.BeginFrame();
    // A second key-down without a key-up in between counts as a repeat, not as a new press.
    input.FeedKey(Key::Left, true);
    input.BeginFrame();
    // A and Left both point left, yet together they give -1 and not -2.
    EXPECT_EQ(input.Axes(), Vec2(-1, 1));
    EXPECT_TRUE(input.Repeated(Key::Left));
    EXPECT_FALSE(input.Pressed(Key::Left));
}

TEST(Input, TypingNeitherSteersNorGoesBack) {
    Input input;
    input.SetTextEntry(true);
    // What counts is whether text was being entered when the key arrived, not when the frame asks
    // for it.
    for (const Key key : {Key::X, Key::D, Key::Escape}) input.FeedKey(key, true);
    input.BeginFrame();
    input.SetTextEntry(false);  // The field closes on that very Escape.
    EXPECT_FALSE(input.BackPressed());
    EXPECT_EQ(input.Axes(), Vec2(0, 0));
}

TEST(Device, OpensOnlyWebAddresses) {
    Device device;
    EXPECT_TRUE(device.OpenPage("https://example.org/terms"));
    for (const char* url : {"file:///etc/passwd", "/bin/sh", "--help", ""}) EXPECT_FALSE(device.OpenPage(url)) << url;
    EXPECT_EQ(device.OpenedPages().size(), 1u);
}

TEST(Device, APageThatAnOpenerRefusesCountsAsUnopened) {
    Device device;
    const Tracked browser;
    // An opener that returns false refuses the page, which then is missing from OpenedPages as
    // well.
    device.pageOpeners.Subscribe(&browser, [](const std::string& url) { return !url.ends_with("/gone"); });
    EXPECT_TRUE(device.OpenPage("https://example.org/terms"));
    EXPECT_FALSE(device.OpenPage("https://example.org/gone"));
    EXPECT_EQ(device.OpenedPages(), std::vector<std::string>{"https://example.org/terms"});
}

TEST(Window, PutsBarsAroundShapesTheCanvasCannotHold) {
    EXPECT_EQ(PlayArea({540, 960}), (Rect{{0, 0}, {540, 960}}));
    // The width is limited to 3/4 of the height: 1080 * 3 / 4 = 810, leaving (1920 - 810) / 2 =
    // 555 on each side. The height is limited to 7/3 of the width, so 300 wide gives 700.
    EXPECT_EQ(PlayArea({1920, 1080}), (Rect{{555, 0}, {1365, 1080}}));
    EXPECT_EQ(PlayArea({300, 1000}).Size(), Vec2(300, 700));
}

}  // namespace
}  // namespace ww
