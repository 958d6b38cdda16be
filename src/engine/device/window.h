#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/gl_surface.h"

union SDL_Event;

namespace ww {

/// The part of a window of this size that the game fills: at most 3:4 wide and 9:21 tall, in the middle.
Rect PlayArea(Vec2 windowPixels);

/// The real screen: feeds `Input`, keeps the facts of `Device` true and carries out its requests.
class Window : public Tracked {
public:
    /// Without a size it is a portrait window that fits the display.
    Window(const std::string& title, std::optional<Vec2> size);

    /// The folder that the system gives this user for the program's files.
    static std::filesystem::path UserDataFolder(const std::string& program);
    /// Tells the person at the display in a window of its own, and returns when it is closed. Without a display it
    /// returns at once, having shown nothing.
    static void ShowError(const std::string& title, const std::string& message);

    /// Waits until the next frame is due and takes in what has happened. Returns the seconds since the last one.
    float BeginFrame();
    /// Draws the frame and shows it.
    void Present();

private:
    using Time = std::chrono::steady_clock::time_point;

    void Open(const std::string& title, std::optional<Vec2> size);
    void ServeDevice();
    void Measure();
    void Pace();
    void Handle(const SDL_Event& event);
    Vec2 ToScreen(int windowX, int windowY) const;

    GlSurface _surface{GlSurface::Kind::OnScreen};
    GlRenderer _renderer;
    DrawList _list;
    Vec2 _pixels{}, _pixelsPerPoint{};
    Rect _playArea;
    Time _lastFrame, _nextFrame;
};

}  // namespace ww
