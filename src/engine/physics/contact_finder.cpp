#include "engine/physics/contact_finder.h"

#include <algorithm>

#include "engine/physics/layer_matrix.h"

namespace ww {
namespace {

/// The solver leaves solids just about touching; within this distance they stay in contact.
constexpr float kSolidGap = 0.03f;
/// Putting a layer back in order by moving members one place at a time gives way to a full sort past this many moves
/// per member.
constexpr size_t kMovesPerMember = 4;

constexpr auto kLeftEdge = [](const auto& member) { return member.bounds.min.x; };

/// Without branches: in a strip of a crowd, which side misses is anybody's guess.
bool Overlap(const Rect& a, const Rect& b) {
    return std::max(std::max(a.min.x - b.max.x, b.min.x - a.max.x), std::max(a.min.y - b.max.y, b.min.y - a.max.y)) <=
           0;
}

}  // namespace

void ContactFinder::Layer::Sort() {
    if (std::exchange(sorted, true)) return;
    if (!Resort()) {
        std::ranges::sort(members, {}, kLeftEdge);
        for (size_t i = 0; i < members.size(); ++i) members[i].presence->_place = static_cast<int>(i);
    }
    widest = 0;
    for (const Member& member : members) widest = std::max(widest, member.bounds.Size().x);
}

bool ContactFinder::Layer::Resort() {
    // Members keep their places between steps, and a crowd moves little in one: an insertion sort then costs little
    // more than a look at each, and it only touches the presences of those that move.
    size_t movesLeft = members.size() * kMovesPerMember;
    for (size_t i = 1; i < members.size(); ++i) {
        const Member member = members[i];
        size_t place = i;
        for (; place > 0 && members[place - 1].bounds.min.x > member.bounds.min.x; --place) {
            members[place] = members[place - 1];
            members[place].presence->_place = static_cast<int>(place);
        }
        if (place == i) continue;
        members[place] = member;
        member.presence->_place = static_cast<int>(place);
        if (i - place >= movesLeft) return false;
        movesLeft -= i - place;
    }
    return true;
}

std::span<const ContactFinder::Member> ContactFinder::Layer::Near(const Rect& bounds) const {
    return {std::ranges::lower_bound(members, bounds.min.x - widest, {}, kLeftEdge),
            std::ranges::upper_bound(members, bounds.max.x, {}, kLeftEdge)};
}

ContactFinder::ContactFinder(const LayerMatrix& matrix) : _matrix(matrix), _layers(matrix.Count()) {}

void ContactFinder::Place(Presence& presence, const Shape& shape) {
    presence.shape = shape;
    if (shape.Empty()) return Remove(presence);

    Layer& layer = _layers[presence.layer];
    if (presence._place < 0) {
        presence._place = static_cast<int>(layer.members.size());
        layer.members.emplace_back();
    }
    const Rect bounds = shape.Bounds();
    layer.members[presence._place] = {{bounds.min - kSolidGap / 2, bounds.max + kSolidGap / 2}, &presence};
    layer.sorted = false;
}

void ContactFinder::Remove(Presence& presence) {
    if (presence._place < 0) return;
    Layer& layer = _layers[presence.layer];
    layer.members.back().presence->_place = presence._place;
    layer.members[presence._place] = layer.members.back();
    layer.members.pop_back();
    layer.sorted = false;
    presence._place = -1;
}

void ContactFinder::Search(const Layer& seekers, Layer& sought) {
    sought.Sort();
    for (const auto& [bounds, seeker] : seekers.members) {
        for (const auto& [otherBounds, other] : sought.Near(bounds)) {
            if (!Overlap(bounds, otherBounds)) continue;
            // Within one layer every pair comes up twice.
            if (&seekers == &sought && other->serial <= seeker->serial) continue;
            if (!seeker->shape.Touches(other->shape, seeker->solid && other->solid ? kSolidGap : 0)) continue;
            _pairs.push_back(seeker->serial < other->serial ? Pair{seeker, other} : Pair{other, seeker});
        }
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
