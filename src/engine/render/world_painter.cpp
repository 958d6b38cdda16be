#include "engine/render/world_painter.h"

#include <algorithm>
#include <bit>
#include <utility>

#include <glm/common.hpp>

#include "engine/core/prefetch.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace ww {
namespace {

/// Culling looks at true positions; no body is drawn further than this from its own.
constexpr float kCullMargin = 1;
/// Putting the last frame's order right one place at a time gives way to a full sort past this many moves for each.
constexpr size_t kMovesPerEntry = 4;
/// How many renderers ahead culling asks for memory.
constexpr size_t kReadAhead = 8;
/// The lines of a sprite renderer that drawing reads.
constexpr int kRendererLines = 3;

/// Ascends with the order, and within it as y falls.
uint64_t SortKey(int order, float y) {
    constexpr uint32_t kSign = 1u << 31;
    const auto bits = std::bit_cast<uint32_t>(0 - y);
    return uint64_t{static_cast<uint32_t>(order) ^ kSign} << 32 | (bits & kSign ? ~bits : bits | kSign);
}

bool MayShowIn(uint32_t pose, Vec2 reach, const Rect& view) {
    const Affine& matrix = Poses::Matrix(pose);
    const Vec2 worldReach = glm::abs(matrix.x) * reach.x + glm::abs(matrix.y) * reach.y;
    return view.Overlaps({matrix.origin - worldReach, matrix.origin + worldReach});
}

}  // namespace

void WorldPainter::Add(Renderer& renderer) {
    if (renderer._slot >= 0) return;
    renderer._slot = static_cast<int>(_live.size());
    _live.push_back({&renderer, renderer.PoseIndex(), renderer.GetExtent()});
    _ranks.push_back(kUnranked);
    _trails.push_back({});
}

void WorldPainter::Remove(Renderer& renderer) {
    if (renderer._slot < 0) return;
    _live.back().renderer->_slot = renderer._slot;
    _live[renderer._slot] = _live.back();
    _live.pop_back();
    _ranks[renderer._slot] = _ranks.back();
    _ranks.pop_back();
    _trails[renderer._slot] = _trails.back();
    _trails.pop_back();
    renderer._slot = -1;
}

void WorldPainter::Reshape(const Renderer& renderer) {
    _live[renderer._slot].extent = renderer.GetExtent();
}

void WorldPainter::SortSeen() {
    _sorting.clear();
    for (size_t i = 0; i < _seen.size(); ++i) {
        const uint32_t rank = _drawn[i].lastRank;
        if (rank < _byRank.size() && _byRank[rank] < 0)
            _byRank[rank] = static_cast<int>(i);
        else
            _sorting.push_back(_seen[i]);
    }
    // The newcomers are sorted by themselves, and what was drawn before is put back in order from the last frame's.
    const auto newcomers = static_cast<ptrdiff_t>(_sorting.size());
    for (int& entry : _byRank)
        if (entry >= 0) _sorting.push_back(_seen[std::exchange(entry, -1)]);
    const auto earlier = [](const Entry& a, const Entry& b) {
        return std::pair(a.key, a.serial) < std::pair(b.key, b.serial);
    };
    const auto known = _sorting.begin() + newcomers;
    std::sort(_sorting.begin(), known, earlier);
    size_t movesLeft = kMovesPerEntry * _sorting.size();
    for (auto at = known; at != _sorting.end(); ++at) {
        auto place = at;
        while (place != known && earlier(*at, *(place - 1))) --place;
        const auto moves = static_cast<size_t>(at - place);
        if (moves > movesLeft) {
            std::sort(known, _sorting.end(), earlier);
            break;
        }
        movesLeft -= moves;
        std::rotate(place, at, at + 1);
    }
    _seen.resize(_sorting.size());
    std::merge(_sorting.begin(), known, known, _sorting.end(), _seen.begin(), earlier);
    _byRank.assign(_seen.size(), -1);
}

void WorldPainter::Cull(const Rect& view) {
    _passed.clear();
    for (size_t i = 0; i < _live.size(); ++i) {
        // Culling reads each pose and those above it, but nothing of what shows nothing.
        if (i + kReadAhead < _live.size() && _live[i + kReadAhead].extent.kind != Renderer::Extent::kNothing) {
            const Live& ahead = _live[i + kReadAhead];
            Poses::Prefetch(ahead.pose);
            if (ahead.extent.kind == Renderer::Extent::kAsk) PrefetchLines(ahead.renderer, kRendererLines);
            for (const uint32_t above : _trails[i + kReadAhead].ancestors)
                if (above != Pose::kNone) Poses::Prefetch(above);
        }
        const Live& live = _live[i];
        // Whatever is not drawn now has no place in this frame's order.
        const uint32_t lastRank = std::exchange(_ranks[i], kUnranked);
        if (live.extent.kind == Renderer::Extent::kNothing) continue;
        const bool mayShow = live.extent.kind == Renderer::Extent::kBox ? MayShowIn(live.pose, live.extent.reach, view)
                                                                        : live.renderer->MayShowIn(view);
        // The pose has just been read, and its parent with it.
        const uint32_t parent = Poses::At(live.pose).parent;
        _trails[i].ancestors = {parent, parent != Pose::kNone ? Poses::At(parent).parent : Pose::kNone};
        if (mayShow) _passed.push_back({static_cast<uint32_t>(i), lastRank});
    }
}

void WorldPainter::Paint(const Camera& camera, DrawList& list) {
    const Rect view = camera.View();
    const Rect widened{view.min - kCullMargin, view.max + kCullMargin};
    const Affine toScreen = camera.ToScreen();
    list.background = camera.background;
    const int before = list.QuadCount();
    Cull(widened);

    _drawn.clear();
    _seen.clear();
    for (size_t k = 0; k < _passed.size(); ++k) {
        // Drawing reads each renderer, its picture in the third line, and its group from all over the heap.
        if (k + kReadAhead < _passed.size()) {
            const uint32_t ahead = _passed[k + kReadAhead].live;
            PrefetchLines(_live[ahead].renderer, kRendererLines);
            for (const void* at : _trails[ahead].group) __builtin_prefetch(at);
        }
        const auto [i, lastRank] = _passed[k];
        const Renderer* renderer = _live[i].renderer;
        const int firstQuad = list.QuadCount();
        renderer->Draw(list, toScreen, 1);
        if (list.QuadCount() == firstQuad) continue;
        const Component* anchor = renderer->_group.Get();
        const auto* line = reinterpret_cast<const char*>(anchor);
        _trails[i].group = {renderer->_group.LifeAddress(), line, line ? line + kCacheLine : nullptr,
                            anchor ? &Poses::At(anchor->PoseIndex()) : nullptr};
        const float y = (anchor ? anchor : renderer)->Position().y;
        _seen.push_back({SortKey(renderer->order, y), renderer->_serial, static_cast<uint32_t>(_drawn.size())});
        _drawn.push_back(
            {static_cast<uint32_t>(firstQuad), static_cast<uint32_t>(list.QuadCount() - firstQuad), i, lastRank});
    }
    SortSeen();

    _runs.clear();
    for (size_t rank = 0; rank < _seen.size(); ++rank) {
        const Drawn& drawn = _drawn[_seen[rank].drawn];
        _ranks[drawn.live] = static_cast<uint32_t>(rank);
        _runs.push_back({drawn.firstQuad, drawn.quads});
    }
    list.Rearrange(before, _runs);
}

}  // namespace ww
