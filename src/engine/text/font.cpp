#include "engine/text/font.h"

#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>

#include "engine/core/assets.h"
#include "engine/core/error.h"
#include "engine/core/per_run.h"
#include "engine/render/glyph_page.h"

namespace ww {
namespace {

constexpr std::string_view kFontFile = "fonts/main.ttf";

void Require(FT_Error error, std::string_view action) {
    if (error) Fail("{}: cannot {} (FreeType error {})", kFontFile, action, error);
}

}  // namespace

struct Font::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    ~Face() { FT_Done_FreeType(library); }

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
    Require(FT_Property_Set(_face->library, "bsdf", "spread", &GlyphPage::kSpread), "set the spread");
    _capHeight = _face->ToEms(_face->LoadUnscaled(Measure('H').index).horiBearingY);
}

Font::~Font() = default;

const Font::Metrics& Font::Measure(char32_t character) {
    if (const auto found = _metrics.find(character); found != _metrics.end()) return found->second;
    const unsigned index = FT_Get_Char_Index(_face->face, character);
    return _metrics[character] = {index, _face->ToEms(_face->LoadUnscaled(index).horiAdvance)};
}

GlyphField Font::Render(char32_t character) {
    // The field is taken from a bitmap: straight from the outline it tears where the strokes of a syllable overlap.
    Require(FT_Load_Glyph(_face->face, Measure(character).index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING), "draw a glyph");
    FT_GlyphSlot slot = _face->face->glyph;
    if (slot->bitmap.width == 0 || slot->bitmap.rows == 0) return {};
    Require(FT_Render_Glyph(slot, FT_RENDER_MODE_SDF), "make a distance field");

    GlyphField field{static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows)};
    for (int row = 0; row < field.height; ++row) {
        const uint8_t* texels = slot->bitmap.buffer + row * slot->bitmap.pitch;
        field.distances.insert(field.distances.end(), texels, texels + field.width);
    }
    const Vec2 corner(slot->bitmap_left, slot->bitmap_top - field.height);
    field.bounds = {corner / float{kFieldSize}, (corner + Vec2(field.width, field.height)) / float{kFieldSize}};
    return field;
}

}  // namespace ww
