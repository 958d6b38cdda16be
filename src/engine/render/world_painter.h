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
    /// A renderer that drew in this frame, in the order they drew.
    struct Drawn {
        /// The quads that it drew.
        uint32_t firstQuad, quads;
        /// Its place in `_live`, and in the last frame's order.
        uint32_t live, lastRank;
    };
    /// What sorting moves, as small as it can be: a record of `_drawn` is reached only once its place is known.
    struct Entry {
        /// The order in the upper half, the depth in the lower.
        uint64_t key;
        uint32_t serial;
        /// Its place in `_drawn`.
        uint32_t drawn;
    };

    /// What culling reads, side by side: a renderer is read only once it has passed.
    struct Live {
        Renderer* renderer;
        const Object* object;
        Renderer::Extent extent;
    };
    static constexpr uint32_t kUnranked = UINT32_MAX;

    /// Sorts `_seen` back to front. Figures move little from one frame to the next, so what was drawn before is put in
    /// the last frame's order and then moved into place, where a sort from scratch would guess wrong at about every
    /// other comparison.
    void SortSeen();

    std::vector<Live> _live;
    /// For each of `_live`, where it was drawn in the last frame, if it was. Kept apart, so that giving out this
    /// frame's places writes a few dense lines rather than one line of `_live` for each renderer.
    std::vector<uint32_t> _ranks;
    std::vector<Drawn> _drawn;
    std::vector<Entry> _seen, _sorting;
    /// For each place in the last frame's order, the renderer of `_drawn` that held it then, or -1.
    std::vector<int> _byRank;
    std::vector<DrawList::Run> _runs;
};

}  // namespace ww
