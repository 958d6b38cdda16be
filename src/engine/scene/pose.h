#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace ww {

/// What settling an object's matrix reads and writes, in one cache line. Poses lie side by side in a store of their
/// own, mostly in the order their objects were made: the parts of one figure share a few neighbouring lines, and a
/// pass over a crowd's matrices reads nothing else of the objects.
struct alignas(64) Pose {
    /// The parent of a pose at the top, and the end of the free list.
    static constexpr uint32_t kNone = UINT32_MAX;
    /// What `builtOn` holds once the local pose or the parent has changed; no `version` takes this value.
    static constexpr unsigned kStale = ~0u;

    /// The value of `Poses::changes` when `matrix` was last known to be up to date.
    uint64_t checkedAt = 0;
    /// Built when it is read after the local pose or the parent's matrix changed. A child notices the second by the
    /// parent's version, so that a move touches only the pose that moved, however many parts hang below it.
    Affine matrix;
    /// The parent's pose, or the next free one while this is free.
    uint32_t parent = kNone;
    /// Counts the builds of `matrix`, passing over `kStale`.
    unsigned version = 0;
    /// The parent's `version` that `matrix` was built on (0 at the top), or `kStale`.
    unsigned builtOn = kStale;
    Vec2 position{};
    Vec2 scale{1, 1};
    /// Degrees, counter-clockwise.
    float rotation = 0;
};
static_assert(sizeof(Pose) == 64);

/// The poses of all objects, by number, in one block that never moves: its pages are taken from the system only as
/// poses come to use them. The engine's passes over many objects keep these numbers beside their own records and
/// reach the matrices without a look at the objects.
class Poses {
public:
    /// A fresh pose at the top; the last one given back comes first.
    static uint32_t Take();
    static void Give(uint32_t index);

    static Pose& At(uint32_t index) { return _poses[index]; }
    static void Prefetch(uint32_t index) { __builtin_prefetch(&At(index)); }

    /// From the pose's space to the world, up to date with every local pose above it.
    static const Affine& Matrix(uint32_t index) {
        Pose& pose = At(index);
        if (pose.checkedAt != changes) Settle(pose);
        return pose.matrix;
    }
    /// Changes whenever `Matrix` may have.
    static unsigned Version(uint32_t index) {
        Matrix(index);
        return At(index).version;
    }

    static void SetLocalPosition(uint32_t index, Vec2 position);
    /// Moves the pose so that its matrix's origin lands on `position`.
    static void SetPosition(uint32_t index, Vec2 position);
    /// To be called after any change of the local pose or the parent.
    static void MarkMoved(uint32_t index);

    /// Counts the changes of local poses and parents anywhere. While it stands still, no matrix needs a second look.
    static inline uint64_t changes = 1;

private:
    /// 64 MB of address space, of which a battle touches about a megabyte.
    static constexpr uint32_t kMost = 1 << 20;

    /// Brings `matrix` up to date with the local pose and the parent's matrix.
    static void Settle(Pose& pose);

    /// A plain pointer, which nothing frees: objects that outlive the program's statics can still give back their
    /// poses.
    static inline Pose* _poses = nullptr;
    static inline uint32_t _made = 0;
    static inline uint32_t _firstFree = Pose::kNone;
};

}  // namespace ww
