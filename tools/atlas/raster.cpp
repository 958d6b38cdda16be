/*
 * Moves sprites between SVG text, texels in memory and TGA files. Render paints through librsvg
 * onto any cairo canvas; Raster::Of uses it to fill a texel buffer and then reorders the bytes.
 * Save and Load carry such buffers through the cache, and Paste assembles them into a page.
 */
#include "atlas/raster.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include <librsvg/rsvg.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include "atlas/support.h"

namespace ww::atlas {
namespace {

constexpr int kChannels = 4;

}  // namespace

void Render(const Drawing& drawing, cairo_t* canvas, double x, double y, double width, double height) {
    GError* error = nullptr;
    const auto* bytes = reinterpret_cast<const guint8*>(drawing.svg.data());
    // Loading and drawing report through the same `error`. If loading fails, there is no handle
    // and drawing is skipped.
    if (RsvgHandle* handle = rsvg_handle_new_from_data(bytes, drawing.svg.size(), &error)) {
        const RsvgRectangle viewport{x, y, width, height};
        rsvg_handle_render_document(handle, canvas, &viewport, &error);
        g_object_unref(handle);
    }
    if (!error) return;
    // Abort does not return, so the message is copied and the GError freed beforehand.
    const std::string message = error->message;
    g_error_free(error);
    Abort("{}: {}", drawing.origin, message);
}

Raster Raster::Of(const Drawing& drawing, int width, int height) {
    // `texels` sizes itself from width and height and starts at 0, so whatever the drawing leaves
    // uncovered stays transparent.
    Raster raster{width, height};
    // Cairo draws straight into `texels`, without a copy, so the vector must not be resized while
    // the canvas exists.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(raster.texels.data()), CAIRO_FORMAT_ARGB32,
                                            raster.width, raster.height, raster.width * kChannels);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface), cairo_destroy);
    cairo_surface_destroy(surface);
    Render(drawing, canvas.get(), 0, 0, raster.width, raster.height);
    // Finishes pending drawing before the texels are read directly. The surface is still alive
    // through the canvas.
    cairo_surface_flush(surface);

    for (uint32_t& texel : raster.texels) {
        // Cairo packs a texel as alpha, red, green, blue from the highest byte down. 0x80402010 is
        // thus stored as the bytes 40 20 10 80, whatever the machine's byte order.
        const uint8_t bytes[] = {uint8_t(texel >> 16), uint8_t(texel >> 8), uint8_t(texel), uint8_t(texel >> 24)};
        std::memcpy(&texel, bytes, sizeof texel);
    }
    return raster;
}

Raster Raster::Load(const std::filesystem::path& path) {
    int width = 0, height = 0;
    stbi_uc* bytes = stbi_load(path.c_str(), &width, &height, nullptr, kChannels);
    if (!bytes) Abort("{}: cannot be read", path.string());
    Raster raster{width, height};
    std::memcpy(raster.texels.data(), bytes, raster.texels.size() * kChannels);
    stbi_image_free(bytes);
    return raster;
}

void Raster::Save(const std::filesystem::path& path) const {
    std::string encoded;
    const auto append = [](void* text, void* bytes, int count) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), count);
    };
    stbi_write_tga_to_func(append, &encoded, width, height, kChannels, texels.data());
    WriteFile(path, encoded);
}

// The rectangle grown by `padding` must lie within this raster; nothing is checked here. Place
// keeps a cell free around each sprite for that.
void Raster::Paste(const Raster& image, int x, int y, int padding) {
    for (int row = -padding; row < image.height + padding; ++row) {
        // Rows above and below the image repeat its first and last row. With a padding of 2, a row
        // a b c is written as a a a b c c c.
        const uint32_t* from = &image.texels[std::clamp(row, 0, image.height - 1) * image.width];
        uint32_t* to = &texels[(y + row) * width + x - padding];
        to = std::fill_n(to, padding, from[0]);
        to = std::copy_n(from, image.width, to);
        std::fill_n(to, padding, from[image.width - 1]);
    }
}

}  // namespace ww::atlas
