#pragma once

#include <cstdint>
#include <span>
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

private:
    friend class ContactFinder;
    int _place = -1;
};

/// Finds the colliders that touch. Each layer keeps its bounds in a row of its own. Of two layers that meet, the
/// smaller one searches the larger, which is sorted from left to right: from the last step's order that is cheap even
/// for a single seeker.
class ContactFinder {
public:
    /// `older` has the lower serial.
    struct Pair {
        Presence* older;
        Presence* newer;
    };

    explicit ContactFinder(const LayerMatrix& matrix);

    /// Puts a presence into its layer, moves it, or takes it out when the shape is empty.
    void Place(Presence& presence, const Shape& shape);
    void Remove(Presence& presence);

    /// In order of the serials.
    const std::vector<Pair>& FindPairs();

private:
    struct Member {
        Rect bounds;
        Presence* presence;
    };

    struct Layer {
        void Sort();
        /// Brings the members back into order from where they are, unless they are far from it: then it gives up
        /// part way and says so.
        bool Resort();
        /// All that may overlap the bounds, once sorted.
        std::span<const Member> Near(const Rect& bounds) const;

        std::vector<Member> members;
        bool sorted = false;
        /// Known while it is sorted.
        float widest = 0;
    };

    void Search(const Layer& seekers, Layer& sought);

    const LayerMatrix& _matrix;
    std::vector<Layer> _layers;
    std::vector<Pair> _pairs;
};

}  // namespace ww
