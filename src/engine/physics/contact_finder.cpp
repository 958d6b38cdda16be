#include "engine/physics/contact_finder.h"

#include <algorithm>

#include <box2d/b2_dynamic_tree.h>

#include "engine/physics/box2d_bridge.h"
#include "engine/physics/layer_matrix.h"

namespace ww {
namespace {

/// The solver leaves solids just about touching; within this distance they stay in contact.
constexpr float kSolidGap = 0.03f;
/// How far a collider may move before its tree is told.
constexpr float kTreeSlack = 0.2f;

Rect Grown(const Rect& rect, float margin) {
    return {rect.min - margin, rect.max + margin};
}

template <class Visit>
struct TreeQuery {
    bool QueryCallback(int proxy) {
        visit(*static_cast<Presence*>(tree.GetUserData(proxy)));
        return true;
    }

    const b2DynamicTree& tree;
    Visit visit;
};

}  // namespace

struct ContactFinder::Layer {
    std::vector<Presence*> members;
    /// Brought up to date only when it is searched.
    b2DynamicTree tree;
    bool treeIsStale = false;
};

ContactFinder::ContactFinder(const LayerMatrix& matrix)
    : _matrix(matrix), _layers(std::make_unique<Layer[]>(matrix.Count())) {}

ContactFinder::~ContactFinder() = default;

void ContactFinder::Place(Presence& presence, const Shape& shape) {
    presence.shape = shape;
    if (shape.Empty()) return Remove(presence);

    Layer& layer = _layers[presence.layer];
    if (presence._place < 0) {
        presence._place = static_cast<int>(layer.members.size());
        layer.members.push_back(&presence);
    }
    presence.bounds = Grown(shape.Bounds(), kSolidGap / 2);
    presence._moved = layer.treeIsStale = true;
}

void ContactFinder::Remove(Presence& presence) {
    if (presence._place < 0) return;
    Layer& layer = _layers[presence.layer];
    if (presence._proxy >= 0) layer.tree.DestroyProxy(std::exchange(presence._proxy, -1));
    layer.members.back()->_place = presence._place;
    layer.members[presence._place] = layer.members.back();
    layer.members.pop_back();
    presence._place = -1;
}

void ContactFinder::UpdateTree(Layer& layer) {
    if (!std::exchange(layer.treeIsStale, false)) return;
    for (Presence* member : layer.members) {
        if (!std::exchange(member->_moved, false)) continue;
        const b2AABB roomy = ToBox2D(Grown(member->bounds, kTreeSlack));
        if (member->_proxy < 0)
            member->_proxy = layer.tree.CreateProxy(roomy, member);
        else if (!layer.tree.GetFatAABB(member->_proxy).Contains(ToBox2D(member->bounds)))
            layer.tree.MoveProxy(member->_proxy, roomy, b2Vec2_zero);
    }
}

void ContactFinder::Search(const Layer& seekers, Layer& sought) {
    if (seekers.members.empty()) return;
    UpdateTree(sought);
    for (Presence* seeker : seekers.members) {
        const auto test = [&](Presence& other) {
            // Within one layer every pair comes up twice.
            if (&seekers == &sought && other.serial <= seeker->serial) return;
            if (!seeker->bounds.Overlaps(other.bounds)) return;
            if (!seeker->shape.Touches(other.shape, seeker->solid && other.solid ? kSolidGap : 0)) return;
            _pairs.push_back(seeker->serial < other.serial ? Pair{seeker, &other} : Pair{&other, seeker});
        };
        TreeQuery<decltype(test)> query{sought.tree, test};
        sought.tree.Query(&query, ToBox2D(seeker->bounds));
    }
}

const std::vector<ContactFinder::Pair>& ContactFinder::FindPairs() {
    _pairs.clear();
    for (int a = 0; a < _matrix.Count(); ++a) {
        for (int b = a; b < _matrix.Count(); ++b) {
            if (!(_matrix.Meets(a) >> b & 1)) continue;
            if (_layers[a].members.size() <= _layers[b].members.size())
                Search(_layers[a], _layers[b]);
            else
                Search(_layers[b], _layers[a]);
        }
    }
    std::ranges::sort(_pairs, {}, [](const Pair& pair) { return std::pair(pair.older->serial, pair.newer->serial); });
    return _pairs;
}

}  // namespace ww
