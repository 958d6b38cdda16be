#include "engine/render/world_painter.h"

#include <bit>

#include <glm/common.hpp>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace ww {
namespace {

/// Culling looks at true positions; no body is drawn further than this from its own.
constexpr float kCullMargin = 1;
/// How many renderers ahead culling asks for memory.
constexpr size_t kReadAhead = 8;

/// Ascends with the order, and within it as y falls.
uint64_t SortKey(int order, float y) {
    constexpr uint32_t kSign = 1u << 31;
    const auto bits = std::bit_cast<uint32_t>(0 - y);
    return uint64_t{static_cast<uint32_t>(order) ^ kSign} << 32 | (bits & kSign ? ~bits : bits | kSign);
}

bool MayShowIn(const Object& object, Vec2 reach, const Rect& view) {
    const Affine& matrix = object.Matrix();
    const Vec2 worldReach = glm::abs(matrix.x) * reach.x + glm::abs(matrix.y) * reach.y;
    return view.Overlaps({matrix.origin - worldReach, matrix.origin + worldReach});
}

}  // namespace

void WorldPainter::Add(Renderer& renderer) {
    if (renderer._slot >= 0) return;
    renderer._slot = static_cast<int>(_live.size());
    _live.push_back({&renderer, &renderer.Self(), renderer.GetExtent()});
}

void WorldPainter::Remove(Renderer& renderer) {
    if (renderer._slot < 0) return;
    _live.back().renderer->_slot = renderer._slot;
    _live[renderer._slot] = _live.back();
    _live.pop_back();
    renderer._slot = -1;
}

void WorldPainter::Reshape(const Renderer& renderer) {
    _live[renderer._slot].extent = renderer.GetExtent();
}

void WorldPainter::Paint(const Camera& camera, DrawList& list) {
    const Rect view = camera.View();
    const Rect widened{view.min - kCullMargin, view.max + kCullMargin};
    const Affine toScreen = camera.ToScreen();
    list.background = camera.background;
    const int before = list.QuadCount();
    _seen.clear();
    for (size_t i = 0; i < _live.size(); ++i) {
        // Culling first reads each object, and drawing each renderer, from all over the heap: ask for both early.
        if (i + kReadAhead < _live.size()) {
            __builtin_prefetch(_live[i + kReadAhead].object);
            __builtin_prefetch(_live[i + kReadAhead].renderer);
        }
        const auto& [renderer, object, extent] = _live[i];
        if (extent.kind == Renderer::Extent::kNothing) continue;
        if (extent.kind == Renderer::Extent::kBox ? !MayShowIn(*object, extent.reach, widened)
                                                  : !renderer->MayShowIn(widened))
            continue;
        const int firstQuad = list.QuadCount();
        renderer->Draw(list, toScreen, 1);
        if (list.QuadCount() == firstQuad) continue;
        const Component* anchor = renderer->_group.Get();
        const float y = (anchor ? anchor : renderer)->Position().y;
        _seen.push_back({SortKey(renderer->order, y), renderer->_serial, static_cast<uint32_t>(firstQuad),
                         static_cast<uint32_t>(list.QuadCount() - firstQuad)});
    }
    std::ranges::sort(_seen, {}, [](const Entry& entry) { return std::pair(entry.key, entry.serial); });

    _runs.clear();
    for (const Entry& entry : _seen) _runs.push_back({entry.firstQuad, entry.quads});
    list.Rearrange(before, _runs);
}

}  // namespace ww
