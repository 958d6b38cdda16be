#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace ww {

class Camera;

/// Knows the live renderers of the world, and draws those that a camera sees from back to front. Culling reads only
/// the poses, drawing only the renderers that passed, and the quads are put in order afterwards.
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
        /// Its object's.
        uint32_t pose;
        Renderer::Extent extent;
    };
    /// Where culling and drawing a renderer led the last time, beyond the renderer and its pose. A crowd's renderers
    /// reach these only one through another, from all over the heap; remembered here, they can be asked for ahead
    /// without a read of the renderer. Only ever prefetched, never followed, so a stale one costs nothing.
    struct Trail {
        /// The poses of the object's parent and grandparent, which settling its matrix reads.
        std::array<uint32_t, 2> ancestors{Pose::kNone, Pose::kNone};
        /// Its draw group's flag, the group's first two lines, and the group's pose.
        std::array<const void*, 4> group;
    };
    /// A renderer that passed culling, by its place in `_live`, and its place in the last frame's order.
    struct Passed {
        uint32_t live, lastRank;
    };
    static constexpr uint32_t kUnranked = UINT32_MAX;

    /// Sorts `_seen` back to front. Figures move little from one frame to the next, so what was drawn before is put in
    /// the last frame's order and then moved into place, where a sort from scratch would guess wrong at about every
    /// other comparison.
    void SortSeen();
    /// Gathers in `_passed`, in the order of `_live`, the renderers that may show in `view`. Those that do not are
    /// never read, so that drawing asks for the memory of only those that pass.
    void Cull(const Rect& view);

    std::vector<Live> _live;
    /// For each of `_live`, where it was drawn in the last frame, if it was. Kept apart, so that giving out this
    /// frame's places writes a few dense lines rather than one line of `_live` for each renderer.
    std::vector<uint32_t> _ranks;
    /// For each of `_live`, apart for the same reason.
    std::vector<Trail> _trails;
    std::vector<Passed> _passed;
    std::vector<Drawn> _drawn;
    std::vector<Entry> _seen, _sorting;
    /// For each place in the last frame's order, the renderer of `_drawn` that held it then, or -1.
    std::vector<int> _byRank;
    std::vector<DrawList::Run> _runs;
};

}  // namespace ww
