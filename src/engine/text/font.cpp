/*
 * Measures characters and draws them as distance fields with FreeType. Measure picks the glyph for
 * a character and remembers it, and Render draws that same glyph, so both agree on when the box
 * stands in. All loads share the face's one glyph slot, so each overwrites the results of the
 * last.
 */
#include "engine/text/font.h"

#include <freetype/freetype.h>

#include "engine/core/assets.h"
#include "engine/core/error.h"
#include "engine/core/per_run.h"

namespace ww {
namespace {

constexpr std::string_view kFontFile = "fonts/main.ttf";
constexpr char32_t kStandIn = U'□';

void Require(FT_Error error, std::string_view action) {
    if (error) Fail("{}: cannot {} (FreeType error {})", kFontFile, action, error);
}

}  // namespace

struct Font::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    // This frees the face too, also when a later step of Font's constructor throws.
    ~Face() { FT_Done_FreeType(library); }

    // The metrics are in font units, and the reference is good only until the next load.
    const FT_Glyph_Metrics& LoadUnscaled(unsigned index) const {
        Require(FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE), "load a glyph");
        return face->glyph->metrics;
    }
    float ToEms(FT_Pos units) const { return static_cast<float>(units) / face->units_per_EM; }
};

Font& Font::Main() {
    return PerRun<Font>();
}

Font::Font() : _face(std::make_unique<Face>()) {
    Require(FT_Init_FreeType(&_face->library), "start");
    Require(FT_New_Face(_face->library, Assets::Path(kFontFile).c_str(), 0, &_face->face), "open the font");
    Require(FT_Set_Pixel_Sizes(_face->face, 0, kFieldSize), "set the size");
    _capHeight = _face->ToEms(_face->LoadUnscaled(Measure('H').index).horiBearingY);
}

Font::~Font() = default;

const Font::Metrics& Font::Measure(char32_t character) {
    if (const auto found = _metrics.find(character); found != _metrics.end()) return found->second;
    unsigned index = FT_Get_Char_Index(_face->face, character);
    // The font lists every Hangul syllable but leaves the rare ones blank.
    const bool isSyllable = character >= U'가' && character <= U'힣';
    // Index 0 means that the font has no such character. Only syllables are tested for zero width,
    // since a space is rightly blank.
    const bool present = index != 0 && !(isSyllable && _face->LoadUnscaled(index).width == 0);
    if (!present) index = FT_Get_Char_Index(_face->face, kStandIn);
    return _metrics[character] = {index, present, _face->ToEms(_face->LoadUnscaled(index).horiAdvance)};
}

GlyphField Font::Render(char32_t character) {
    // Without hinting the outline is not bent to the 48-pixel grid, which matters because a field
    // is drawn at other sizes.
    Require(FT_Load_Glyph(_face->face, Measure(character).index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING), "draw a glyph");
    const FT_GlyphSlot slot = _face->face->glyph;
    Bitmap coverage{static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows)};
    for (int row = 0; row < coverage.height; ++row) {
        // Stepped by the pitch, since a row may be padded beyond its width.
        const uint8_t* texels = slot->bitmap.buffer + row * slot->bitmap.pitch;
        coverage.texels.insert(coverage.texels.end(), texels, texels + coverage.width);
    }
    Bitmap field = DistanceField(coverage);
    const Vec2 size(field.width, field.height);
    // The field adds equal margins on all sides, so it shares the bitmap's centre. With left 3,
    // top 34 and 24 by 34 texels, that is (15, 17), or about (0.31, 0.35) em.
    const Vec2 centre(slot->bitmap_left + coverage.width / 2.f, slot->bitmap_top - coverage.height / 2.f);
    return {std::move(field), Rect::Around(centre / float{kFieldSize}, size / float{kFieldSize})};
}

}  // namespace ww
