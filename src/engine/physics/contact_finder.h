#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/shape.h"

namespace ww {

class Collider;
class LayerMatrix;

/// What the contact finder knows of one collider that is switched on.
struct Presence {
    Collider* collider = nullptr;
    /// Counts up with every switching on, so it orders contacts and tells a reused collider from its former self.
    uint64_t serial = 0;
    int layer = 0;
    bool solid = false;
    Shape shape;
    Rect bounds;

private:
    friend class ContactFinder;
    int _place = -1;
    int _proxy = -1;
    bool _moved = false;
};

/// Finds the colliders that touch. Each layer has a tree of its own, and of two layers that meet the smaller one
/// searches the larger, so one pickup circle among 2,000 pickups costs a single query.
class ContactFinder {
public:
    /// `older` has the lower serial.
    struct Pair {
        Presence* older;
        Presence* newer;
    };

    explicit ContactFinder(const LayerMatrix& matrix);
    ~ContactFinder();

    /// Puts a presence into its layer, moves it, or takes it out when the shape is empty.
    void Place(Presence& presence, const Shape& shape);
    void Remove(Presence& presence);

    /// In order of the serials.
    const std::vector<Pair>& FindPairs();

private:
    struct Layer;

    void UpdateTree(Layer& layer);
    void Search(const Layer& seekers, Layer& sought);

    const LayerMatrix& _matrix;
    std::unique_ptr<Layer[]> _layers;
    std::vector<Pair> _pairs;
};

}  // namespace ww
