#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/text/distance_field.h"

namespace ww {

/// One glyph as a signed distance field, in the form that the `GlyphPage` holds.
struct GlyphField {
    Bitmap distances;
    /// What the field covers, measured from the pen on the baseline.
    Rect bounds;
};

/// The typeface. Lengths are in ems, that is, multiples of the font size. Needs no window.
class Font {
public:
    /// Texels to the em in a distance field.
    static constexpr int kFieldSize = 48;

    static Font& Main();

    Font();
    ~Font();

    /// A character that the font lacks is drawn as a box.
    bool Has(char32_t character) { return Measure(character).present; }
    float Advance(char32_t character) { return Measure(character).advance; }
    /// The height of a capital letter.
    float CapHeight() const { return _capHeight; }
    GlyphField Render(char32_t character);

private:
    struct Face;
    struct Metrics {
        unsigned index;
        bool present;
        float advance;
    };

    const Metrics& Measure(char32_t character);

    std::unique_ptr<Face> _face;
    std::unordered_map<char32_t, Metrics> _metrics;
    float _capHeight = 0;
};

}  // namespace ww
