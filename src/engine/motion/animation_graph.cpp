/*
 * Answers what an animator asks of a loaded graph: whether a condition holds for a parameter's
 * present value, and where the parameter or state of a given name lies.
 */
#include "engine/motion/animation_graph.h"

#include <algorithm>

namespace ww {

bool AnimationCondition::HoldsFor(float actual) const {
    // clang-format off
    switch (test) {
        case Test::Equal:   return actual == value;
        case Test::Unequal: return actual != value;
        case Test::Above:   return actual > value;
        case Test::AtLeast: return actual >= value;
        case Test::Below:   return actual < value;
        case Test::AtMost:  return actual <= value;
    }
    // clang-format on
    return false;
}

int AnimationGraph::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name, &AnimationParameter::name);
    return found == parameters.end() ? -1 : static_cast<int>(found - parameters.begin());
}

const AnimationState* AnimationGraph::FindState(std::string_view name, int layer) const {
    // The states lie in order of their layers, so the first match without a layer is the lowest.
    for (const AnimationState& state : states)
        if ((layer < 0 || state.layer == layer) && state.name == name) return &state;
    return nullptr;
}

}  // namespace ww
