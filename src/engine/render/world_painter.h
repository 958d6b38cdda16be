#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace ww {

class Camera;

/// Knows the live renderers of the world, and draws those that a camera sees from back to front. Each is drawn the
/// moment it passes culling, while it is still in the cache, and the quads are put in order afterwards.
class WorldPainter {
public:
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    /// Takes up the renderer's new extent.
    void Reshape(const Renderer& renderer);
    void Paint(const Camera& camera, DrawList& list);

private:
    struct Entry {
        /// The order in the upper half, the depth in the lower.
        uint64_t key;
        uint32_t serial;
        /// The quads that the renderer drew.
        uint32_t firstQuad, quads;
        /// Its place in `_live`, and in the last frame's order.
        uint32_t live, lastRank;
    };

    /// What culling reads, side by side: a renderer is read only once it has passed.
    struct Live {
        Renderer* renderer;
        const Object* object;
        Renderer::Extent extent;
        /// Where it was drawn in the last frame, if it was.
        uint32_t rank = kUnranked;
    };
    static constexpr uint32_t kUnranked = UINT32_MAX;

    /// Sorts `_seen` back to front. Figures move little from one frame to the next, so what was drawn before is put in
    /// the last frame's order and then moved into place, where a sort from scratch would guess wrong at about every
    /// other comparison.
    void SortSeen();

    std::vector<Live> _live;
    std::vector<Entry> _seen, _sorting;
    /// For each place in the last frame's order, the entry of `_seen` that held it then, or -1.
    std::vector<int> _byRank;
    std::vector<DrawList::Run> _runs;
};

}  // namespace ww
