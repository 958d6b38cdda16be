#include "engine/render/gl_surface.h"

#include <cstdlib>

#include <SDL.h>

#include "engine/core/error.h"

namespace ww {

GlSurface::GlSurface(Kind kind) : _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    constexpr const char* kNeither = "neither X11 nor Wayland can be reached";
    const bool driverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    // Wayland's client library complains on the terminal when it has no folder to look in; then only X11 can serve.
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (!driverChosen && !std::getenv("XDG_RUNTIME_DIR") && !(wayland && wayland[0] == '/'))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");

    // Stays on until the process ends, because the graphics driver leaks when it is unloaded.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no usable display: {}", driverChosen ? SDL_GetError() : kNeither);

    // Without a display SDL falls back on a driver that shows nothing; that is only right when it was asked for.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!driverChosen && (driver == "offscreen" || driver == "dummy")) Fail("no usable display: {}", kNeither);

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    constexpr int kSideUntilSized = 64;
    _window.reset(
        SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kSideUntilSized, kSideUntilSized,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) Fail("no usable display with OpenGL ES 3: {}", SDL_GetError());
}

}  // namespace ww

#ifdef __SANITIZE_ADDRESS__
// Graphics drivers and D-Bus never give back a little of what they take.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
