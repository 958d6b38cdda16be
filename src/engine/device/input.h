#pragma once

#include <bitset>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"

namespace ww {

/// `Escape` is also a phone's back key.
WW_ENUM(Key, Escape, Enter, Backspace, Delete, Home, End, Tab, Space, Left, Right, Up, Down, A, B, C, D, E, F, G, H, I,
        J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12);

/// Something the one pointer did: the first finger, or the mouse.
struct PointerInput {
    enum class Kind { Down, Move, Up };

    Kind kind;
    /// In screen pixels from the lower left corner.
    Vec2 position{};
};

/// What the player did. The window or a test feeds it at any time; the game sees that from the next frame on.
class Input {
public:
    static Input& Get();

    /// In order. A quick tap has its down and its up in the same frame.
    const std::vector<PointerInput>& PointerEvents() const { return _frame.pointer; }
    Vec2 PointerPosition() const { return _pointerPosition; }
    bool PointerHeld() const { return _pointerHeld; }
    /// Notches that the mouse wheel turned in this frame; away from the player is positive.
    float Wheel() const { return _frame.wheel; }

    bool Held(Key key) const { return _frame.held[Index(key)]; }
    /// Went down in this frame.
    bool Pressed(Key key) const { return _frame.pressed[Index(key)]; }
    /// Went down, or was repeated by being held, in this frame.
    bool Repeated(Key key) const { return _frame.repeated[Index(key)]; }
    /// "Horizontal" and "Vertical" from the arrow keys and WASD, each -1, 0 or 1.
    Vec2 Axes() const;
    /// Escape or X, unless a text field has the keyboard.
    bool BackPressed() const { return !_frame.textEntry && (Pressed(Key::Escape) || Pressed(Key::X)); }
    /// The UTF-8 text typed in this frame.
    const std::string& TypedText() const { return _frame.text; }

    /// A text field sets this while it has the keyboard; a phone then shows its own.
    void SetTextEntry(bool active) { _next.textEntry = active; }
    bool TextEntry() const { return _next.textEntry; }

    void FeedPointer(PointerInput::Kind kind, Vec2 position) { _next.pointer.push_back({kind, position}); }
    void FeedWheel(float notches) { _next.wheel += notches; }
    /// A second down without an up is a repeat.
    void FeedKey(Key key, bool down);
    void FeedText(std::string_view text) { _next.text += text; }

    /// Makes what was fed the input of the frame that begins.
    void BeginFrame();

private:
    using Keys = std::bitset<static_cast<size_t>(Key::F12) + 1>;
    struct State {
        std::vector<PointerInput> pointer;
        Keys held, pressed, repeated;
        std::string text;
        float wheel = 0;
        bool textEntry = false;
    };

    static size_t Index(Key key) { return static_cast<size_t>(key); }

    State _frame, _next;
    Vec2 _pointerPosition{};
    bool _pointerHeld = false;
};

}  // namespace ww
