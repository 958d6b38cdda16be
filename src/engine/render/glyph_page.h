#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace ww {

/// The one-channel texture that glyphs are added to as they are first drawn: `PerRun<GlyphPage>()`.
/// A texel holds a signed distance: 128 on the glyph's edge, 255 at `kSpread` texels inside, 0 as far outside.
class GlyphPage {
public:
    static constexpr int kSize = 2048;
    static constexpr int kSpread = 8;

    /// Copies a bitmap in, top row first, and gives its place in texels. Empty when the page is full.
    std::optional<Rect> Add(int width, int height, std::span<const uint8_t> texels);
    /// Makes room; every place given out so far is void.
    void Clear();

    /// Empty until the first glyph is added.
    std::span<const uint8_t> Texels() const { return _texels; }
    /// The rows from `first` up to `end`.
    struct Rows {
        int first = kSize, end = 0;
    };
    /// What has changed since the last call.
    Rows TakeChanges();

private:
    std::vector<uint8_t> _texels;
    int _x = 0, _shelfTop = 0, _shelfHeight = 0;
    Rows _changed;
};

}  // namespace ww
