#pragma once

#include <memory>

struct SDL_Window;

namespace ww {

/// One window and its current OpenGL ES 3 context. Throws when there is none to be had.
class GlSurface {
public:
    enum class Kind { OnScreen, Offscreen };

    /// The window is made hidden.
    explicit GlSurface(Kind kind);

    SDL_Window* Handle() const { return _window.get(); }

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

}  // namespace ww
