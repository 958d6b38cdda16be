#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/math.h"

namespace ww {

class Object;

/// Chooses where the automatic pilot walks, from what a player could see: away from bodies, shots and marked ground,
/// and toward pickups.
class Evasion {
public:
    /// A direction of length 1, or zero to stand. `elapsed` is the game time since the last call.
    Vec2 Choose(float elapsed);

private:
    /// A disc to stay out of.
    struct Threat {
        Vec2 position, velocity;
        float radius, weight;
    };

    void Survey(float elapsed);
    void SurveyHazards(const Object& object, float elapsed);
    void AddShape(const Object& object, Vec2 velocity, float weight);
    Vec2 Lure() const;
    float Risk(Vec2 velocity) const;

    Vec2 _hero{}, _heading{};
    std::vector<Threat> _threats;
    /// Where each hazard was at the last look, and at this one: most of them move without a velocity.
    std::unordered_map<const Object*, Vec2> _seenBefore, _seenNow;
};

}  // namespace ww
