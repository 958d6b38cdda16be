#pragma once

#include <cstdint>
#include <vector>

namespace ww {

class Camera;
class DrawList;
class Renderer;

/// Knows the live renderers of the world, and draws those that a camera sees from back to front.
class WorldPainter {
public:
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Paint(const Camera& camera, DrawList& list);

private:
    struct Entry {
        /// The order in the upper half, the depth in the lower.
        uint64_t key;
        uint32_t serial;
        const Renderer* renderer;
    };

    std::vector<Renderer*> _live;
    std::vector<Entry> _seen;
};

}  // namespace ww
