/*
 * Packs glyph bitmaps into one square texture in shelves: each goes to the right of the last, and
 * a new shelf starts past the tallest when the row runs out.
 */
#include "engine/render/glyph_page.h"

#include <algorithm>
#include <utility>

#include "engine/core/error.h"

namespace ww {

std::optional<Rect> GlyphPage::Add(int width, int height, std::span<const uint8_t> texels) {
    constexpr int kGap = 1;
    if (width < 0 || height < 0 || std::ssize(texels) < width * height) Fail("a glyph's bitmap is too short");
    if (_x + width > kSize) {
        // A shelf 20 texels high at row 0 puts the next at row 21.
        _shelfTop += std::exchange(_shelfHeight, 0) + kGap;
        _x = 0;
    }
    if (width > kSize || _shelfTop + height > kSize) return std::nullopt;

    if (_texels.empty()) Clear();
    for (int row = 0; row < height; ++row)
        std::copy_n(texels.begin() + row * width, width, _texels.begin() + (_shelfTop + row) * kSize + _x);
    _changed = {std::min(_changed.first, _shelfTop), std::max(_changed.end, _shelfTop + height)};

    const Rect place{Vec2(_x, _shelfTop), Vec2(_x + width, _shelfTop + height)};
    _x += width + kGap;
    _shelfHeight = std::max(_shelfHeight, height);
    return place;
}

void GlyphPage::Clear() {
    _texels.assign(kSize * kSize, 0);
    _x = _shelfTop = _shelfHeight = 0;
    _changed = {0, kSize};
}

GlyphPage::Rows GlyphPage::TakeChanges() {
    // The default rows are empty, from `kSize` to 0, so the next `Add` can widen them by min and
    // max.
    return std::exchange(_changed, {});
}

}  // namespace ww
