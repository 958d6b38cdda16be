#include "engine/text/text_drawing.h"

#include <unordered_map>

#include "engine/core/per_run.h"
#include "engine/render/draw_list.h"
#include "engine/render/glyph_page.h"
#include "engine/scene/schema.h"
#include "engine/text/font.h"

namespace ww {
namespace {

constexpr float kMaxGrowth = GlyphPage::kSpread - 1;

/// The glyphs that are on the page.
class GlyphCache {
public:
    struct Glyph {
        Rect place, bounds;
    };

    Glyph Get(char32_t character) {
        if (const auto found = _glyphs.find(character); found != _glyphs.end()) return found->second;
        const auto [field, bounds] = Font::Main().Render(character);
        GlyphPage& page = PerRun<GlyphPage>();
        auto place = page.Add(field.width, field.height, field.texels);
        if (!place) {
            // One screen shows far fewer glyphs than a page holds, so starting over costs one garbled frame at most.
            page.Clear();
            _glyphs.clear();
            place = page.Add(field.width, field.height, field.texels);
        }
        return _glyphs[character] = {place.value(), bounds};
    }

private:
    std::unordered_map<char32_t, Glyph> _glyphs;
};

}  // namespace

void TextPaint::Describe(Schema& schema) {
    schema.Field("outline", outline);
    schema.Field("outlineColor", outlineColor);
    schema.Field("shadow", shadow);
    schema.Field("weight", weight);
}

void DrawText(DrawList& list, const TextLayout& layout, const Affine& toScreen, const TextPaint& paint) {
    const float alpha = paint.color.a;
    if (alpha <= 0) return;
    GlyphCache& cache = PerRun<GlyphCache>();
    const auto pass = [&](float growth, float drop, auto colorOf) {
        for (const PlacedGlyph& placed : layout.glyphs) {
            const auto [place, bounds] = cache.Get(placed.character);
            const Vec2 pen = placed.pen - kUp * drop * placed.size;
            list.AddGlyph(place, {pen + bounds.min * placed.size, pen + bounds.max * placed.size}, toScreen,
                          colorOf(placed), std::min(growth * Font::kFieldSize, kMaxGrowth));
        }
    };

    // Outlines overlap each other and lie under the letters, so they fade faster, or a fading text would turn dark.
    const auto ink = [&](const PlacedGlyph&) {
        return paint.outlineColor.WithAlpha(paint.outlineColor.a * alpha * alpha);
    };
    if (paint.shadow > 0) pass(paint.weight + paint.outline, paint.shadow, ink);
    if (paint.outline > 0) pass(paint.weight + paint.outline, 0, ink);
    pass(paint.weight, 0, [&](const PlacedGlyph& placed) {
        return placed.color ? placed.color->WithAlpha(placed.color->a * alpha) : paint.color;
    });
}

}  // namespace ww
