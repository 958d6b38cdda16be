#include "engine/scene/pose.h"

#include <memory>

#include "engine/core/error.h"

namespace ww {

uint32_t Poses::Take() {
    uint32_t index = _firstFree;
    if (index != Pose::kNone) {
        _firstFree = At(index).parent;
    } else {
        if (_made == kMost) Fail("more than {} objects at once", kMost);
        // Allocated without a touch, so that the pages come as the poses do.
        if (!_poses) _poses = std::allocator<Pose>().allocate(kMost);
        index = _made++;
    }
    std::construct_at(&At(index));
    return index;
}

void Poses::Give(uint32_t index) {
    At(index).parent = _firstFree;
    _firstFree = index;
}

void Poses::SetLocalPosition(uint32_t index, Vec2 position) {
    if (std::exchange(At(index).position, position) != position) MarkMoved(index);
}

void Poses::SetPosition(uint32_t index, Vec2 position) {
    const uint32_t parent = At(index).parent;
    SetLocalPosition(index, parent != Pose::kNone ? Matrix(parent).Inverse().Point(position) : position);
}

void Poses::MarkMoved(uint32_t index) {
    Pose& pose = At(index);
    pose.builtOn = Pose::kStale;
    const uint64_t before = changes++;
    // Nothing above this pose has moved, so the ancestors that were up to date still are. When a whole crowd under
    // one parent moves in turn, each of them then finds the chain above it settled.
    for (uint32_t above = pose.parent; above != Pose::kNone && At(above).checkedAt == before; above = At(above).parent)
        At(above).checkedAt = changes;
}

void Poses::Settle(Pose& pose) {
    const Affine* outer = pose.parent != Pose::kNone ? &Matrix(pose.parent) : nullptr;
    const unsigned outerVersion = outer ? At(pose.parent).version : 0;
    pose.checkedAt = changes;
    if (pose.builtOn == outerVersion) return;
    const Affine local = Affine::Of(pose.position, pose.rotation, pose.scale);
    pose.matrix = outer ? *outer * local : local;
    pose.builtOn = outerVersion;
    if (++pose.version == Pose::kStale) ++pose.version;
}

}  // namespace ww
