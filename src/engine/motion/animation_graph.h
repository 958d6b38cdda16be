#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/motion/key_text.h"
#include "engine/scene/source.h"

// What a controller's file says, shared by all its animators. Texts point into the loaded XML.
namespace ww {

struct AnimationState;

/// A field that some state keys.
struct AnimationChannel {
    std::string_view path;
    /// Empty for a field of the object itself.
    std::string_view component;
    std::string_view field;
    Place place;
};

struct AnimationTrack {
    struct Key {
        float time;
        /// Of the way here from the key before.
        Ease ease;
        std::string_view text;
        /// The text as a `type`.
        mutable std::shared_ptr<void> value;
    };

    int channel = 0;
    std::vector<Key> keys;
    /// What it has written stays when the state is left.
    bool keep = false;
    Place place;
    /// Known once the track has been bound to a field.
    mutable TypeKey type = nullptr;
};

struct AnimationEvent {
    float time;
    /// In the graph's list of calls.
    int call;
};

struct AnimationCondition {
    enum class Test { Equal, Unequal, Above, AtLeast, Below, AtMost };

    bool HoldsFor(float actual) const;

    int parameter;
    Test test;
    float value;
    bool isTrigger;
};

struct AnimationTransition {
    const AnimationState* to;
    std::vector<AnimationCondition> conditions;
    bool atEnd;
};

struct AnimationState {
    std::string_view name;
    int layer = 0;
    float length = 0;
    float speed = 1;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    /// In order of time.
    std::vector<AnimationEvent> events;
    /// The first that applies is taken.
    std::vector<AnimationTransition> transitions;
};

struct AnimationParameter {
    std::string_view name;
    float initial;
    bool isTrigger;
};

struct AnimationGraph {
    /// -1 when there is none.
    int FindParameter(std::string_view name) const;
    /// On the lowest layer that has it when `layer` is negative; null when there is none.
    const AnimationState* FindState(std::string_view name, int layer) const;

    std::vector<AnimationParameter> parameters;
    /// In order of their layers.
    std::vector<AnimationState> states;
    std::vector<const AnimationState*> defaults;
    std::vector<AnimationChannel> channels;
    std::vector<Source> calls;
};

}  // namespace ww
