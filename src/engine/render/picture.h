#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/math.h"

namespace ww {

class DrawList;

/// A frame drawn by the real renderer, with no display. Not for a run that has a window.
class Picture {
public:
    /// The frame as it stands now.
    static Picture OfScreen();
    explicit Picture(const DrawList& list);

    /// The pixel that holds this screen point.
    Color At(Vec2 point) const;
    /// Writes a PNG file, and makes its folder if need be.
    void Save(const std::filesystem::path& file) const;

private:
    int _width, _height;
    /// Red, green, blue, alpha; the bottom row comes first.
    std::vector<uint8_t> _pixels;
};

}  // namespace ww
