#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include <cairo.h>

#include "atlas/drawing.h"

namespace ww::atlas {

/// Premultiplied texels in the byte order red, green, blue, alpha; the top row comes first.
struct Raster {
    int width = 0, height = 0;
    std::vector<uint32_t> texels = std::vector<uint32_t>(static_cast<size_t>(width) * height);

    static Raster Of(const Drawing& drawing, int width, int height);
    static Raster Load(const std::filesystem::path& path);
    void Save(const std::filesystem::path& path) const;

    /// Copies `image` to (x, y) and repeats its edge `padding` texels outward.
    void Paste(const Raster& image, int x, int y, int padding);
};

/// Paints the drawing stretched over the rectangle.
void Render(const Drawing& drawing, cairo_t* canvas, double x, double y, double width, double height);

}  // namespace ww::atlas
