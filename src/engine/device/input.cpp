/*
 * Gathers what is fed between frames in one state and turns it at `BeginFrame` into the fixed
 * input that the queries read during the frame.
 */
#include "engine/device/input.h"

#include <utility>

#include "engine/core/per_run.h"

namespace ww {

Input& Input::Get() {
    return PerRun<Input>();
}

Vec2 Input::Axes() const {
    if (_frame.textEntry) return {};
    const auto either = [this](Key arrow, Key letter) { return Held(arrow) || Held(letter) ? 1.f : 0.f; };
    return {either(Key::Right, Key::D) - either(Key::Left, Key::A),
            either(Key::Up, Key::W) - either(Key::Down, Key::S)};
}

void Input::FeedKey(Key key, bool down) {
    const size_t index = Index(key);
    if (down && !_next.held[index]) _next.pressed.set(index);
    if (down) _next.repeated.set(index);
    _next.held[index] = down;
}

void Input::BeginFrame() {
    // Held keys and text entry carry over; pointer events, presses, repeats, text and wheel start
    // empty, so they last one frame.
    _frame = std::exchange(_next, {.held = _next.held, .textEntry = _next.textEntry});
    for (const PointerInput& event : _frame.pointer) {
        _pointerPosition = event.position;
        if (event.kind != PointerInput::Kind::Move) _pointerHeld = event.kind == PointerInput::Kind::Down;
    }
}

}  // namespace ww
