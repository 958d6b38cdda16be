/*
 * Gives the user interface tests a screen of known size, a way to build a canvas from XML, lookups
 * by name and simulated pointer input. Show must come first, since the lookups search the canvas
 * it made last. The pointer helpers feed input and then run frames, so its effects are in place
 * when they return.
 */
#pragma once

#include <fmt/format.h>

#include "engine/device/device.h"
#include "engine/device/input.h"
#include "engine/scene/prefab.h"
#include "engine/ui/rect_transform.h"
#include "support/world_test.h"

namespace ww {

// Compares the two corners, each to within 0.01, so rounding in float sums does not fail a test.
MATCHER_P4(Spans, left, bottom, right, top, "") {
    *result_listener << fmt::format("is {} {} {} {}", arg.min.x, arg.min.y, arg.max.x, arg.max.y);
    return Distance(arg.min, Vec2(left, bottom)) < 0.01f && Distance(arg.max, Vec2(right, top)) < 0.01f;
}

/// A screen of 1000 by 2000 pixels, with a canvas on which a unit is a pixel.
class UiTest : public WorldTest {
protected:
    UiTest() { Device::Get().screenSize = {1000, 2000}; }

    void Show(std::string_view contents) {
        // A fresh number for each call keeps one test's templates apart. Earlier canvases stay
        // alive until destroyed, although canvas no longer points at them.
        const std::string name = fmt::format("canvas{}", ++_canvasCount);
        WriteAsset("templates/" + name + ".xml", fmt::format("<rect><Canvas/>{}</rect>", contents));
        canvas = &Prefab(name).Instantiate();
        RunFrames();
    }

    // The name must exist, as the result is dereferenced unchecked.
    Object& Named(std::string_view name) const { return *canvas->FindDescendant(name, Search::IncludeInactive); }
    template <class T>
    T& The(std::string_view name) const {
        return *Named(name).Get<T>();
    }
    Rect Area(std::string_view name) const { return The<RectTransform>(name).ScreenRect(); }

    void Down(Vec2 point) { Feed(PointerInput::Kind::Down, point); }
    void Move(Vec2 point) { Feed(PointerInput::Kind::Move, point); }
    void Up(Vec2 point) { Feed(PointerInput::Kind::Up, point); }
    void Tap(Vec2 point) {
        // No frame runs between down and up, so both arrive together.
        Input::Get().FeedPointer(PointerInput::Kind::Down, point);
        Up(point);
    }
    /// Leaves the pointer down.
    void Drag(Vec2 from, Vec2 to, int frames = 10) {
        Down(from);
        // The last step lands exactly on the target, since i / frames ends at 1.
        for (int i = 1; i <= frames; ++i) Move(Lerp(from, to, static_cast<float>(i) / frames));
    }

    Ref<Object> canvas;
    Tracked owner;

private:
    void Feed(PointerInput::Kind kind, Vec2 point) {
        Input::Get().FeedPointer(kind, point);
        RunFrames();
    }

    int _canvasCount = 0;
};

}  // namespace ww
