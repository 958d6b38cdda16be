#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/motion/animation_graph.h"
#include "engine/scene/pose.h"
#include "engine/scene/schema.h"

namespace ww {

class Object;

/// A graph bound to one object: the fields that its tracks write and the handlers that its events call.
class AnimationRig {
public:
    /// Throws, naming the controller's file and line, when something is not there.
    AnimationRig(const AnimationGraph& graph, Object& root);

    const AnimationGraph& Graph() const { return _graph; }

    class Holding;

    /// Hands the fields to the tracks of these states, where a later state overrules an earlier one. A field that is no
    /// longer keyed gets back the value it had before. Null entries are skipped; `enteredLayers` has a bit for each
    /// layer whose state has just begun.
    void Hold(Holding& holding, std::span<const AnimationState* const> states, unsigned enteredLayers);
    void Release(Holding& holding) { Hold(holding, {}, 0); }
    void Call(int call) const;

private:
    /// Writes the value `t` of the way from one key to the next.
    using Blend = void (*)(Accessor::Setter set, void* target, const void* from, const void* to, float t);

    struct Channel {
        Ref<const Tracked> owner;
        /// Null for a type that jumps from key to key.
        Blend blend = nullptr;
        Accessor field;
        std::shared_ptr<void> rest;
        /// The object's pose when the owner is the object itself, not one of its components.
        uint32_t pose = Pose::kNone;
    };

    /// All that writing a channel reads each frame, in one line: the owner, setter and blend are copies of the
    /// channel's. Aligned, as one that straddled two lines would cost a body a second miss each frame.
    struct alignas(64) Held {
        int ChannelIndex() const { return track->channel; }

        const AnimationTrack* track;
        Ref<const Tracked> owner;
        void* target;
        Accessor::Setter set;
        Blend blend;
        uint8_t layer;
        /// A lower layer keys the same owner, perhaps with a field that overlaps this one, so it never settles.
        bool contested;
        /// Writing moves an object, which reads this pose and its parent; `Pose::kNone` when it keys a component.
        uint32_t pose;
        /// The key whose value was written last. It is not written again, so game code may overrule it.
        int settledKey = -1;
        /// The first key after the time written last, where the search for the next time begins: a layer's time only
        /// goes back when its loop starts over.
        int nextKey = 0;
    };
    static_assert(sizeof(Held) == 64);

    struct Handler {
        Ref<Component> component;
        Source::BoundCall call;
    };

    static Channel Bind(const AnimationChannel& channel, Object& root);
    static Handler Bind(const Source& call, Object& root);
    void ReadKeyValues(const AnimationTrack& track) const;

    std::vector<Channel> _channels;
    std::vector<Handler> _handlers;
    const AnimationGraph& _graph;

public:
    /// The fields that one rig's tracks hold, and how far their keys have got. The animator keeps it among its own
    /// fields, since a crowd writes it every frame and a visit to the rig would cost each body a cache line more.
    class Holding {
    public:
        /// Writes the held fields; `times` has one entry for each layer.
        void Write(std::span<const float> times);
        /// Ask for what `Write` reads, a few bodies ahead of it: first the held entries; once they have come, the
        /// flags of their owners, the first line of what is written and the pose of an owner that is an object; and
        /// once that has come, the pose of the object's parent.
        void Prefetch() const;
        void PrefetchOwners() const;
        void PrefetchObjects() const;

    private:
        friend class AnimationRig;

        std::vector<Held> _held;
        /// Changes with `_held`: writing "active" or "enabled" runs hooks, which may do anything to the animator.
        unsigned _version = 0;
    };
};

}  // namespace ww
