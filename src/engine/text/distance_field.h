#pragma once

#include <cstdint>
#include <vector>

namespace ww {

/// One byte for each texel, in rows from the top.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint8_t> texels;
};

/// Turns anti-aliased coverage into the signed distances that the `GlyphPage` holds. The result is larger by the page's
/// spread on every side. FreeType's own conversion takes milliseconds a glyph, which stalls a screen of new Hangul.
Bitmap DistanceField(const Bitmap& coverage);

}  // namespace ww
