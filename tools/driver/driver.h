#pragma once

#include <functional>
#include <optional>

#include "app/program.h"
#include "engine/device/input.h"
#include "engine/scene/component.h"

namespace ww {

/// Plays the program without a window, on a clock of its own, through the same input as a player. Whatever cannot be
/// done throws, and says why.
///
/// A path is the names of an active object and of any of its ancestors, outermost first: "SettingPopup/Close" finds
/// "Canvas/SettingPopup/Panel/Close". An instance goes by its template's name, and "Cell[2]" is the third match.
class Driver {
public:
    static constexpr float kFrame = 1.f / 60;

    /// The world is empty until `Start`, so the device's facts and the preferences can still be set.
    explicit Driver(const ProgramOptions& options = {}) : _options(options), _program(options) {}

    void Start(const std::string& scene = Program::kFirstScene) { _program->Start(scene); }

    void Step(int frames = 1);
    /// Real seconds, whatever the time scale.
    void Wait(float seconds);
    /// Throws when `done` is still false after `timeout` seconds; `what` completes "gave up waiting for".
    void WaitUntil(const std::function<bool()>& done, std::string_view what, float timeout = 10);
    /// Until there is such an object.
    Object& WaitFor(std::string_view path, float timeout = 10);
    void WaitForScene(std::string_view name, float timeout = 30);

    /// Empty when there is none.
    Ref<Object> TryFind(std::string_view path) const;
    Object& Find(std::string_view path) const;
    /// The first active `T` on or below the object.
    template <class T>
    T& Find(std::string_view path) const {
        if (const Ref<T> found = Find(path).GetInChildren<T>()) return *found;
        Fail("'{}' holds no active {}", path, TypeName<T>());
    }

    /// What the first active label on or below the object shows, without its tags.
    std::string Read(std::string_view path) const;
    /// The same for every active label on or below the object, in hierarchy order.
    std::vector<std::string> ReadAll(std::string_view path) const;

    /// Whether a tap on the object's middle would reach it now.
    bool Reachable(const Object& object) const;
    /// Taps the object's middle through the real hit test. Like a player, it first scrolls there, and waits a moment
    /// for the object to appear and for whatever covers it to go.
    void Tap(std::string_view path) { Tap(WaitFor(path, kPatience)); }
    void Tap(Object& object);
    /// Drags from the object's middle by a distance in screen pixels.
    void Drag(std::string_view path, Vec2 distance, float seconds = 0.3f);

    /// In screen pixels. Each of these runs the frames in which the game sees it.
    void PointerDown(Vec2 point);
    void PointerMove(Vec2 point);
    void PointerUp();
    void TapAt(Vec2 point);
    void DragFrom(Vec2 point, Vec2 distance, float seconds = 0.3f);

    void PressKey(Key key);
    void HoldKey(Key key, bool down) { Input::Get().FeedKey(key, down); }
    void Back() { PressKey(Key::Escape); }
    /// Into the text field that has the keyboard.
    void Type(std::string_view text);

    /// Draws the screen with the real renderer into a PNG file.
    void Screenshot(const std::filesystem::path& file) const;

protected:
    void Boot() { _program->Boot(); }
    /// Ends the program and sets up a new one with the same options, not yet started.
    void Relaunch() { _program.emplace(_options); }

private:
    static constexpr float kPatience = 3;

    /// The screen point at which the object can be touched, once it can.
    Vec2 Approach(Object& object);
    void Feed(PointerInput::Kind kind, Vec2 point);

    ProgramOptions _options;
    std::optional<Program> _program;
};

}  // namespace ww
