/*
 * Turns sprites, glyphs and plain shapes into quads of four vertices in screen pixels. The adding
 * methods work out the corners, drop what is transparent or outside the clip, and send the rest
 * through `Prototype` and `Append` into one buffer that is reused from frame to frame. `Begin`
 * comes first in a frame, since it resets the counters, the clip stack and the pages in use.
 * `Rearrange` moves no vertices: it records runs, which `WriteIndices` later turns into triangles.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <bit>

#include <glm/common.hpp>

#include "engine/core/error.h"
#include "engine/render/glyph_page.h"

namespace ww {
namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};

/// Not-a-number gives 0.
uint8_t ToByte(float value) {
    // The cast cuts off decimals, so adding 0.5 rounds to the nearest: 0.5 becomes 127.5 + 0.5 and
    // gives 128.
    return value > 0 ? static_cast<uint8_t>(std::min(value, 1.f) * 255 + 0.5f) : 0;
}

/// `ToByte` on each channel, four at a time and without a branch: every quad takes this twice.
Vertex::Bytes ToBytes(Color color) {
    using Floats = float __attribute__((vector_size(16)));
    using Whole = int32_t __attribute__((vector_size(16)));
    using Pairs = uint64_t __attribute__((vector_size(16)));
    // The packing below needs the lowest byte to come first in memory, so that red lands in
    // element 0.
    static_assert(std::endian::native == std::endian::little);
    Floats channels{color.r, color.g, color.b, color.a};
    // A comparison with not-a-number is false, so this makes it 0 before the conversion to whole
    // numbers, which has no defined result for it.
    channels = channels > 0 ? channels : 0;
    channels = channels < 1 ? channels : 1;
    const auto bytes = reinterpret_cast<Pairs>(__builtin_convertvector(channels * 255 + 0.5f, Whole));
    // Each byte stands alone in the low bits of its 32, so one shift of the 64-bit halves puts the second byte of each
    // half beside the first: a handful of instructions, where taking the bytes out one by one costs a score.
    const Pairs pairs = bytes | bytes >> 24;
    // The low 16 bits of the first half are now red and green, those of the second blue and alpha.
    // The mask and the cast to 32 bits drop the leftover higher copies.
    return std::bit_cast<Vertex::Bytes>(static_cast<uint32_t>((pairs[0] & 0xffff) | pairs[1] << 16));
}

// Goes round from the lower left corner by way of the lower right. Positions and uvs must share
// this order, because they are paired by index.
std::array<Vec2, 4> CornersOf(const Rect& rect) {
    return {rect.min, Vec2{rect.max.x, rect.min.y}, rect.max, Vec2{rect.min.x, rect.max.y}};
}

// An affine map turns a rectangle into a parallelogram, so one mapped corner and two mapped edges
// give all four points.
std::array<Vec2, 4> CornersOf(const Rect& rect, const Affine& map) {
    const Vec2 first = map.Point(rect.min);
    const Vec2 right = map.x * (rect.max.x - rect.min.x);
    const Vec2 up = map.y * (rect.max.y - rect.min.y);
    return {first, first + right, first + right + up, first + up};
}

const Rect& TextureRect(Sprite sprite) {
    return sprite ? sprite.Data().uv : kWhole;
}

// `across` is one over the half width long, so a vertex 30 pixels from the centre of a band with a
// half width of 20 gets 1.5. The distance is linear in the position, so the values interpolated
// between vertices are right as well.
void ApplyShine(std::span<Vertex, 4> quad, const Shine& shine) {
    if (shine.strength <= 0) return;
    for (Vertex& vertex : quad)
        vertex.effect = {glm::dot(vertex.position - shine.centre, shine.across), shine.strength};
}

}  // namespace

Shine Shine::Across(const Rect& area, float progress, float width, float strength) {
    const Vec2 direction = Rotated(kRight, -25);
    // How far the area reaches along the direction. For a way of 100 and a width of 0.25, the half
    // width is 12.5 and the centre runs from -62.5 to 62.5 around the area's middle, so the band
    // just touches the area at both ends. The minimum of one pixel keeps an empty area from
    // causing a division by zero.
    const float way = glm::dot(glm::abs(area.Size()), glm::abs(direction));
    const float halfWidth = std::max(way * width / 2, 1.f);
    return {area.Centre() + direction * (progress - 0.5f) * (way + 2 * halfWidth), direction / halfWidth, strength};
}

void DrawList::Begin(Vec2 screenSize) {
    _screenSize = screenSize;
    _used = 0;
    _order.clear();
    _ordered = 0;
    // The bottom entry is the whole screen. `PopClip` refuses to take it away, so `Clip` has
    // something to return.
    _clips = {Rect{{}, screenSize}};
    _pagesUsed = 0;
    background = kBlack;
    UpdateClip();
}

void DrawList::Rearrange(int kept, std::span<const Run> runs) {
    const auto first = static_cast<uint32_t>(kept), end = static_cast<uint32_t>(QuadCount());
    // A negative `kept` becomes a huge unsigned number and fails the second test.
    if (first < _ordered || first > end)
        Fail("cannot keep {} quads: {} are rearranged already, of {}", kept, _ordered, end);
    for (const Run& run : runs)
        if (run.first < first || run.first + run.count > end)
            Fail("quads {} to {} are not among those after the first {}", run.first, run.first + run.count, kept);
    // Quads that were added since the last call but are to be kept form a run of their own. With
    // 10 rearranged, 15 kept and 40 in all, {10, 5} goes in before the given runs, and the next
    // call must keep at least 40.
    if (first > _ordered) _order.push_back({_ordered, first - _ordered});
    _order.insert(_order.end(), runs.begin(), runs.end());
    _ordered = end;
}

void DrawList::WriteIndices(std::vector<uint32_t>& indices) const {
    size_t quads = 0;
    ForEachRun([&quads](Run run) { quads += run.count; });
    // Sized once and written in place: a crowded frame has tens of thousands of indices.
    indices.resize(quads * 6);
    uint32_t* next = indices.data();
    ForEachRun([&next](Run run) {
        // Quad 2 starts at vertex 8 and gives the triangles 8, 9, 10 and 8, 10, 11. A corner that
        // is repeated makes one of the two empty.
        for (uint32_t corner = run.first * 4, end = (run.first + run.count) * 4; corner < end; corner += 4) {
            const uint32_t triangles[] = {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3};
            next = std::ranges::copy(triangles, next).out;
        }
    });
}

void DrawList::PushClip(const Rect& area) {
    // Both corners are clamped so that the minimum never passes the maximum. An area wholly
    // outside the current clip shrinks to an empty rectangle, in which `Visible` finds nothing.
    const Vec2 min = glm::clamp(area.min, Clip().min, Clip().max);
    _clips.push_back({min, glm::clamp(area.max, min, Clip().max)});
    UpdateClip();
}

void DrawList::PopClip() {
    if (_clips.size() == 1) Fail("no clip to pop");
    _clips.pop_back();
    UpdateClip();
}

void DrawList::UpdateClip() {
    const auto pack = [](float pixels) { return static_cast<int16_t>(RoundToInt(pixels)); };
    // Each quad carries its own copy of this, so a later push or pop does not touch quads already
    // added.
    _packedClip = {pack(Clip().min.x), pack(Clip().min.y), pack(Clip().max.x), pack(Clip().max.y)};
}

bool DrawList::Visible(const Points& p) const {
    // Tests the bounding box of the points, so a rotated quad may pass without showing; the
    // fragment shader does the exact cut. The strict comparison below also drops quads without
    // width or height.
    const Vec2 min = glm::max(glm::min(glm::min(p[0], p[1]), glm::min(p[2], p[3])), Clip().min);
    const Vec2 max = glm::min(glm::max(glm::max(p[0], p[1]), glm::max(p[2], p[3])), Clip().max);
    return min.x < max.x && min.y < max.y;
}

[[gnu::always_inline]] inline Vertex DrawList::Prototype(Sprite sprite, const Paint& paint) {
    Vertex vertex{.tint = ToBytes(paint.tint),
                  .flash = ToBytes(paint.flash),
                  .kind = Vertex::kSolid,
                  .grey = ToByte(paint.grey),
                  .additive = paint.additive,
                  .clip = _packedClip};
    if (sprite) {
        vertex.kind = Vertex::kSprite;
        vertex.page = static_cast<uint8_t>(sprite.Data().page);
        // Callers test visibility first, so only pages that are really drawn from get marked, and
        // the renderer loads just those. The mask has room for pages 0 to 63.
        _pagesUsed |= uint64_t{1} << vertex.page;
    }
    return vertex;
}

[[gnu::always_inline]] inline std::span<Vertex, 4> DrawList::Append(const Vertex& prototype, const Points& points,
                                                                    const Points& uvs) {
    // Growing may move the vertices, so a span from an earlier call must not be used after this.
    if (_used + 4 > _vertices.size()) _vertices.resize(std::max<size_t>(2 * _vertices.size(), 4096));
    const std::span<Vertex, 4> quad(_vertices.data() + _used, 4);
    _used += 4;
    // Field by field: the prototype was just written a few bytes at a time, and a copy of it as a whole would read
    // it back in wider pieces than were written, which stalls until the writes have reached the cache.
    for (size_t i = 0; i < points.size(); ++i) {
        Vertex& vertex = quad[i];
        vertex.position = points[i];
        vertex.uv = uvs[i];
        vertex.tint = prototype.tint;
        vertex.flash = prototype.flash;
        vertex.kind = prototype.kind;
        vertex.page = prototype.page;
        vertex.grey = prototype.grey;
        vertex.additive = prototype.additive;
        vertex.clip = prototype.clip;
        vertex.effect = prototype.effect;
    }
    return quad;
}

void DrawList::Add(Sprite sprite, const Rect& rect, const Affine& toScreen, const Paint& paint, const Rect& part) {
    const Points points = CornersOf(rect, toScreen);
    if (paint.tint.a <= 0 || !Visible(points)) return;
    const Rect& texture = TextureRect(sprite);
    const Points uvs = CornersOf({PointIn(texture, part.min), PointIn(texture, part.max)});
    ApplyShine(Append(Prototype(sprite, paint), points, uvs), paint.shine);
}

void DrawList::AddSliced(Sprite sprite, const Rect& rect, const Affine& toScreen, const Paint& paint,
                         float borderScale) {
    if (!sprite || !sprite.HasBorder()) return Add(sprite, rect, toScreen, paint);

    const SpriteBorder& border = sprite.Border();
    const Vec2 low{border.left, border.bottom}, high{border.right, border.top};
    // The largest scale at which opposite borders fit side by side, for each axis. Borders of 10
    // and 10 in a width of 12 get 0.6, so each takes 6 and no middle is left. The small minimum
    // avoids dividing by zero on an axis without borders.
    const Vec2 room = glm::max(rect.Size(), 0.f) / glm::max(low + high, 1e-3f);
    const Vec2 scale = glm::min(room, borderScale);
    const Points cuts{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    // The same cuts as fractions of the sprite. They ignore `scale`, since a squeezed border still
    // shows all its texels.
    const Points parts{Vec2{0, 0}, low / sprite.Size(), 1.f - high / sprite.Size(), Vec2{1, 1}};
    const auto cell = [](const Points& lines, size_t x, size_t y) {
        return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
    };
    for (size_t y = 0; y < 3; ++y)
        for (size_t x = 0; x < 3; ++x)
            if (cuts[x].x < cuts[x + 1].x && cuts[y].y < cuts[y + 1].y)
                Add(sprite, cell(cuts, x, y), toScreen, paint, cell(parts, x, y));
}

void DrawList::AddTiled(Sprite sprite, const Rect& rect, const Affine& toScreen, const Paint& paint, Vec2 tileSize) {
    // The test is written so that a tile size of not-a-number fails it too.
    if (!(tileSize.x > 0 && tileSize.y > 0) || !Visible(CornersOf(rect, toScreen))) return;

    // Takes the clip back into the rectangle's own space, so that the loops visit only tiles that
    // may show, however large the rectangle is.
    const Rect seen = toScreen.Inverse().Bounds(Clip());
    const Vec2 first = (glm::max(seen.min, rect.min) - rect.min) / tileSize;
    const Vec2 end = (glm::min(seen.max, rect.max) - rect.min) / tileSize;
    for (int y = FloorToInt(first.y); y < CeilToInt(end.y); ++y) {
        for (int x = FloorToInt(first.x); x < CeilToInt(end.x); ++x) {
            const Vec2 min = rect.min + Vec2(x, y) * tileSize;
            // Tiles 4 wide in a rectangle 10 wide leave 8 to 10 for the third, which then shows
            // the left half of the sprite instead of squeezing all of it.
            const Vec2 max = glm::min(rect.min + Vec2(x + 1, y + 1) * tileSize, rect.max);
            Add(sprite, {min, max}, toScreen, paint, {{}, (max - min) / tileSize});
        }
    }
}

void DrawList::AddOutline(Sprite sprite, const Rect& rect, const Affine& toScreen, Color color, float width) {
    constexpr int kCopies = 8;
    // About three copies overlap anywhere on the outline; together they should reach the colour's alpha.
    const Paint paint{.tint = kWhite.WithAlpha(1 - std::cbrt(1 - Clamp01(color.a))), .flash = color.WithAlpha(1)};
    // The copies lie 45 degrees apart. For an alpha of 0.875 each has 0.5, and three on top of
    // each other let 0.5 cubed, or 0.125, of the background through.
    for (int copy = 0; copy < kCopies; ++copy) {
        Affine shifted = toScreen;
        shifted.origin += Direction(360.f * copy / kCopies) * width;
        Add(sprite, rect, shifted, paint);
    }
}

void DrawList::AddQuad(Sprite sprite, const std::array<Corner, 4>& corners, const Paint& paint) {
    Points points, uvs;
    for (size_t i = 0; i < corners.size(); ++i) {
        points[i] = corners[i].position;
        uvs[i] = PointIn(TextureRect(sprite), corners[i].uv);
    }
    if (paint.tint.a <= 0 || !Visible(points)) return;
    const auto quad = Append(Prototype(sprite, paint), points, uvs);
    // `Append` gave all four corners the paint's tint; multiplying here, before the conversion to
    // bytes, rounds only once.
    for (size_t i = 0; i < corners.size(); ++i) quad[i].tint = ToBytes(paint.tint * corners[i].color);
    ApplyShine(quad, paint.shine);
}

void DrawList::AddGlyph(const Rect& place, const Rect& rect, const Affine& toScreen, Color color, float grow) {
    const Points points = CornersOf(rect, toScreen);
    if (color.a <= 0 || !Visible(points)) return;

    // Coverage rises from 0 to 1 over the one screen pixel that the edge runs through.
    constexpr float kTexelsPerUnit = GlyphPage::kSpread * 255.f / 128;
    const float pixelsPerTexel = Distance(points[0], points[3]) / place.Size().y;
    // A texel of 128 is sampled as 128 / 255, which the factor turns into `kSpread` texels. The
    // offset takes the spread off again and adds a half, so with no growth that value gets a
    // coverage of 0.5.
    const Vec2 coverage{kTexelsPerUnit * pixelsPerTexel, (grow - GlyphPage::kSpread) * pixelsPerTexel + 0.5f};

    // The y values are swapped because rows in the page run downwards while the screen's y points
    // up.
    const Rect uv{Vec2{place.min.x, place.max.y} / float{GlyphPage::kSize},
                  Vec2{place.max.x, place.min.y} / float{GlyphPage::kSize}};
    Append({.tint = ToBytes(color), .kind = Vertex::kGlyph, .clip = _packedClip, .effect = coverage}, points,
           CornersOf(uv));
}

}  // namespace ww
