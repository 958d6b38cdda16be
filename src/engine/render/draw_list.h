#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace ww {

/// `fraction` runs from (0, 0) at the lower left corner to (1, 1) at the upper right.
inline Vec2 PointIn(const Rect& rect, Vec2 fraction) {
    return rect.min + rect.Size() * fraction;
}

/// A bright band across whatever is painted with it, in screen pixels.
struct Shine {
    /// A slanted band that enters `area` at progress 0 and has left it at 1. `width` is a fraction of the way.
    static Shine Across(const Rect& area, float progress, float width = 0.25f, float strength = 0.7f);

    Vec2 centre{};
    /// Points across the band; its length is one over half the band's width.
    Vec2 across{};
    float strength = 0;
};

/// How a quad is coloured. All of it is vertex data, so no change of paint breaks the batch. The two colours lead, each
/// on 16 bytes of its own: a paint is mostly made on the stack just before it is read, and a colour read across two
/// writes waits for both to reach the cache.
struct Paint {
    Color tint = kWhite;
    /// Covers the drawing with this colour, as far as its alpha says.
    Color flash = kClear;
    /// 0 keeps the colours, 1 leaves only their brightness.
    float grey = 0;
    /// Adds light instead of covering what lies behind.
    bool additive = false;
    Shine shine;
};

/// One corner of a free-form quad.
struct Corner {
    /// In screen pixels.
    Vec2 position{};
    /// Where in the sprite: (0, 0) is its lower left corner, (1, 1) its upper right.
    Vec2 uv{};
    /// Multiplies the paint's tint.
    Color color = kWhite;
};

/// What the shader reads.
struct Vertex {
    enum Kind : uint8_t { kSolid, kSprite, kGlyph };
    using Bytes = std::array<uint8_t, 4>;

    Vec2 position, uv;
    Bytes tint, flash;
    uint8_t kind, page, grey, additive;
    std::array<int16_t, 4> clip;
    /// A sprite: distance from the shine's centre in half widths, and its strength.
    /// A glyph: the factor and the offset that turn a texel into coverage.
    Vec2 effect;
};

/// The quads of one frame, back to front, in screen pixels: the origin is the lower left corner and y points up.
/// Shapes are given as a rectangle in their own space and the map from there to the screen. An empty sprite draws
/// plain colour. Whatever is transparent or wholly clipped is dropped.
class DrawList {
public:
    /// Forgets the last frame but keeps its memory.
    void Begin(Vec2 screenSize);
    Vec2 ScreenSize() const { return _screenSize; }

    /// Limits what follows to the part of `area` that is inside the current clip.
    void PushClip(const Rect& area);
    void PopClip();
    const Rect& Clip() const { return _clips.back(); }

    /// Stretches `part` of the sprite, in the fractions of `Corner::uv`, over the rectangle.
    void Add(Sprite sprite, const Rect& rect, const Affine& toScreen, const Paint& paint,
             const Rect& part = {{0, 0}, {1, 1}});
    /// Keeps the sprite's border at `borderScale` units of `rect` per nominal unit, or less where it would not fit.
    void AddSliced(Sprite sprite, const Rect& rect, const Affine& toScreen, const Paint& paint, float borderScale = 1);
    /// Repeats the sprite from the lower left corner; the last row and column are cut.
    void AddTiled(Sprite sprite, const Rect& rect, const Affine& toScreen, const Paint& paint, Vec2 tileSize);
    /// The sprite's silhouette, grown by `width` pixels. Add the sprite itself next.
    void AddOutline(Sprite sprite, const Rect& rect, const Affine& toScreen, Color color, float width);
    /// Corners go round the quad, either way. Repeat one for a triangle.
    void AddQuad(Sprite sprite, const std::array<Corner, 4>& corners, const Paint& paint);
    /// Stretches a place of the `GlyphPage` over the rectangle. `grow` thickens the glyph by that many texels, fewer
    /// than the page's spread: an outlined text is all its glyphs grown, then all of them plain.
    void AddGlyph(const Rect& place, const Rect& rect, const Affine& toScreen, Color color, float grow = 0);

    /// Quads `first` to `first + count - 1`, counted in the order they were added.
    struct Run {
        uint32_t first, count;
    };
    /// Shows the quads added after the first `kept` in the order of the runs, and leaves out any that is in no run.
    /// Lets a painter draw in the order of memory and sort afterwards: the vertices stay where they are, and only the
    /// runs are kept.
    void Rearrange(int kept, std::span<const Run> runs);

    /// Four for each quad, in the order they were added.
    std::span<const Vertex> Vertices() const { return std::span(_vertices).first(_used); }
    int QuadCount() const { return static_cast<int>(_used / 4); }
    /// Calls `visit` with runs of the quads that show, back to front; each of them is in one run.
    template <class Visit>
    void ForEachRun(Visit visit) const {
        for (const Run& run : _order) visit(run);
        if (const auto end = static_cast<uint32_t>(QuadCount()); end > _ordered) visit(Run{_ordered, end - _ordered});
    }
    /// Replaces `indices` with six for each quad that shows, back to front: its two triangles, as one draw call takes
    /// them. With the vertices, they are the batch.
    void WriteIndices(std::vector<uint32_t>& indices) const;
    /// All pages are bound together and an index has 32 bits, so a frame is one call.
    int DrawCalls() const { return _used > 0 ? 1 : 0; }
    /// Bit n is set when atlas page n is drawn from.
    uint64_t PagesUsed() const { return _pagesUsed; }

    Color background = kBlack;

private:
    using Points = std::array<Vec2, 4>;

    bool Visible(const Points& points) const;
    Vertex Prototype(Sprite sprite, const Paint& paint);
    std::span<Vertex, 4> Append(const Vertex& prototype, const Points& points, const Points& uvs);
    void UpdateClip();

    Vec2 _screenSize{};
    /// Grows, and is never cut: only the first `_used` are this frame's.
    std::vector<Vertex> _vertices;
    size_t _used = 0;
    /// The order that `Rearrange` gave the quads before `_ordered`; those after it show as they were added.
    std::vector<Run> _order;
    uint32_t _ordered = 0;
    std::vector<Rect> _clips{Rect{}};
    std::array<int16_t, 4> _packedClip{};
    uint64_t _pagesUsed = 0;
};

}  // namespace ww
