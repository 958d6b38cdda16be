#include "engine/text/distance_field.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/glyph_page.h"

namespace ww {
namespace {

constexpr int kSpread = GlyphPage::kSpread;
constexpr int kReach = 2 * kSpread + 1;
/// No stroke is so thick that more of its inside would matter.
constexpr int kInnerSpread = 3;

/// How far each texel of a square is from the one in its middle.
const auto kDistances = [] {
    std::array<std::array<float, kReach>, kReach> distances;
    for (int y = 0; y < kReach; ++y)
        for (int x = 0; x < kReach; ++x) distances[y][x] = std::hypot(x - kSpread, y - kSpread);
    return distances;
}();

/// For each texel, the least distance to an edge that has been stamped.
struct NearestEdge {
    NearestEdge(int width, int height, int radius) : width(width), radius(radius), distances(width * height, radius) {}

    /// The edge lies `beyond` texels farther than the middle of the texel at x, y.
    void Stamp(int x, int y, float beyond) {
        for (int dy = -radius; dy <= radius; ++dy) {
            float* row = &distances[(y + dy) * width + x];
            const float* stamp = &kDistances[kSpread + dy][kSpread];
            for (int dx = -radius; dx <= radius; ++dx) row[dx] = std::min(row[dx], stamp[dx] + beyond);
        }
    }

    int width, radius;
    std::vector<float> distances;
};

}  // namespace

Bitmap DistanceField(const Bitmap& coverage) {
    const int width = coverage.width + 2 * kSpread;
    const int height = coverage.height + 2 * kSpread;
    std::vector<float> cover(width * height);
    for (int y = 0; y < coverage.height; ++y)
        for (int x = 0; x < coverage.width; ++x)
            cover[(y + kSpread) * width + x + kSpread] = coverage.texels[y * coverage.width + x] / 255.f;

    NearestEdge outside(width, height, kSpread), inside(width, height, kInnerSpread);
    for (int y = kSpread - 1; y <= height - kSpread; ++y) {
        for (int x = kSpread - 1; x <= width - kSpread; ++x) {
            const float* texel = &cover[y * width + x];
            const auto [least, most] = std::minmax({texel[-1], texel[1], texel[-width], texel[width]});
            if (*texel > 0 && least < *texel) outside.Stamp(x, y, 0.5f - *texel);
            if (*texel < 1 && most > *texel) inside.Stamp(x, y, *texel - 0.5f);
        }
    }

    Bitmap field{width, height, std::vector<uint8_t>(cover.size())};
    for (size_t i = 0; i < cover.size(); ++i) {
        const float depth = cover[i] == 0   ? -outside.distances[i]
                            : cover[i] == 1 ? inside.distances[i]
                                            : cover[i] - 0.5f;
        field.texels[i] = static_cast<uint8_t>(std::clamp(128.5f + depth * 128 / kSpread, 0.f, 255.f));
    }
    return field;
}

}  // namespace ww
