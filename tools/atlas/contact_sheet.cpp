/*
 * Draws sprites into a grid on one cairo image and saves it as a PNG. WriteContactSheet works out
 * the grid and moves the canvas origin to each cell in turn, so DrawCell can work in coordinates
 * that start at 0. Saving and restoring the canvas around a cell keeps its clip and offset from
 * reaching the next one.
 */
#include "atlas/contact_sheet.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "atlas/raster.h"
#include "atlas/support.h"

namespace ww::atlas {
namespace {

constexpr double kMargin = 8, kLineHeight = 14, kFontSize = 12;
constexpr int kCaptionHeight = 34;

void DrawCell(const Drawing& drawing, cairo_t* canvas, double side) {
    cairo_rectangle(canvas, 1, 1, side - 2, side + kCaptionHeight - 2);
    cairo_clip(canvas);
    cairo_set_source_rgb(canvas, 0.27, 0.42, 0.40);
    cairo_paint(canvas);

    // The longer side fills the cell less its margins. At a side of 200, a 100 x 50 sprite gets
    // zoom 1.84 and covers 184 x 92, with its corner at (8, 54).
    const double zoom = (side - 2 * kMargin) / std::max(drawing.width, drawing.height);
    const double width = drawing.width * zoom, height = drawing.height * zoom;
    const double left = (side - width) / 2, top = (side - height) / 2;
    Render(drawing, canvas, left, top, width, height);

    cairo_set_source_rgb(canvas, 1, 0, 1);
    // The pivot's height counts from the bottom edge while cairo's y grows downward, hence 1 -
    // pivotY.
    cairo_arc(canvas, left + width * drawing.pivotX, top + height * (1 - drawing.pivotY), 2, 0, 2 * std::numbers::pi);
    cairo_fill(canvas);

    cairo_set_source_rgb(canvas, 1, 1, 1);
    cairo_set_font_size(canvas, kFontSize);
    double baseline = side;
    for (const auto& line : {drawing.name, fmt::format("{:g} x {:g}", drawing.width, drawing.height)}) {
        cairo_move_to(canvas, kMargin, baseline += kLineHeight);
        cairo_show_text(canvas, line.c_str());
    }
    // The path is not part of what cairo_restore brings back, so the point left behind by the text
    // is dropped here.
    cairo_new_path(canvas);
}

}  // namespace

void WriteContactSheet(const std::vector<Drawing>& drawings, int cellSize, const std::filesystem::path& file) {
    if (drawings.empty()) Abort("no sprite has such a name");
    const int count = static_cast<int>(drawings.size());
    // Makes the grid wider than it is high: 10 sprites give sqrt(16) = 4 columns and (10 + 3) / 4
    // = 3 rows. The minimum avoids empty columns when there are few sprites.
    const int columns = std::min(count, static_cast<int>(std::ceil(std::sqrt(count * 1.6))));
    const int rowHeight = cellSize + kCaptionHeight;
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, columns * cellSize, (count + columns - 1) / columns * rowHeight);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface), cairo_destroy);
    // The context holds its own reference, so the surface lives until the canvas is destroyed.
    cairo_surface_destroy(surface);

    for (int i = 0; i < count; ++i) {
        const int column = i % columns, row = i / columns;
        cairo_save(canvas.get());
        cairo_translate(canvas.get(), column * cellSize, row * rowHeight);
        DrawCell(drawings[i], canvas.get(), cellSize);
        cairo_restore(canvas.get());
    }
    if (cairo_surface_write_to_png(cairo_get_target(canvas.get()), file.c_str()) != CAIRO_STATUS_SUCCESS)
        Abort("{}: cannot be written", file.string());
}

}  // namespace ww::atlas
