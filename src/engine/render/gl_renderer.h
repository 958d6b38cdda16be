#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace ww {

class DrawList;

/// Draws lists with OpenGL ES 3. Needs a current context, whose end frees all that it made.
class GlRenderer {
public:
    GlRenderer();

    /// Pages otherwise load when they are first drawn from, which would stall a frame.
    void LoadAllPages();
    /// Draws into the bound framebuffer with the list's origin at `corner`. All around it are bars.
    void Draw(const DrawList& list, Vec2 corner = {});

private:
    void LoadPages(uint64_t pages);

    uint64_t _loadedPages = 0;
    int _screenSizeUniform = 0;
    /// Six for each quad that shows; kept for its memory.
    std::vector<uint32_t> _indices;
};

}  // namespace ww
