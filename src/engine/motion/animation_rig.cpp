/*
 * Binds a graph's channels and calls to the fields and handlers around one object, and writes
 * keyed values into those fields. The constructor looks everything up once and turns the keys'
 * texts into values. `Hold` rebuilds the list of held tracks when states change, gives back the
 * fields that are let go and notes the rest values of those taken; `Holding::Write` then goes
 * through that list with a time for each layer. A setter may run hooks that lead back into `Hold`,
 * so both watch the holding's version and stop once it has changed.
 */
#include "engine/motion/animation_rig.h"

#include <algorithm>

#include "engine/core/prefetch.h"
#include "engine/ui/rect_transform.h"

namespace ww {
namespace {

// The pointers carry no type: all must belong to a T, which `Bind` ensures by choosing the
// instance from the field's own type.
template <class T>
void BlendAs(Accessor::Setter set, void* target, const void* from, const void* to, float t) {
    const T value = Lerp(*static_cast<const T*>(from), *static_cast<const T*>(to), t);
    set(target, &value);
}

Object& Follow(Object& root, std::string_view path, const Place& place) {
    Ref<Object> object = &root;
    std::string_view rest = path;
    // Takes off "../" a step at a time, or a last ".." of two characters, hence the minimum.
    // "../../Head" goes up twice and then finds "Head"; an empty path is the root itself.
    for (; object && rest.starts_with(".."); rest.remove_prefix(std::min<size_t>(3, rest.size())))
        object = object->Parent();
    if (object && !rest.empty()) object = object->Find(rest);
    if (!object) place.Fail(fmt::format("'{}' has no child '{}'", root.Path(), path));
    return *object;
}

const ComponentType& TypeNamed(std::string_view name, const Place& place) {
    const ComponentType* type = ComponentType::Find(name);
    if (!type) place.Fail(fmt::format("unknown component '{}'", name));
    return *type;
}

/// Without a class, the name is one of a <rect>'s or the object's own attributes, or else a field of one component.
std::pair<const Tracked*, Accessor> FindField(Object& object, const AnimationChannel& channel) {
    const ComponentType* type = channel.component.empty() ? nullptr : &TypeNamed(channel.component, channel.place);
    // The rect is asked before the object, so a name that both know goes to the rect.
    if (const auto rect = object.Get<RectTransform>(); rect && !type && channel.field != "enabled")
        if (Accessor field = Schema::FindAccessor(*rect, channel.field)) return {rect.Get(), std::move(field)};
    if (!type)
        if (Accessor field = Schema::FindAccessor(object, channel.field)) return {&object, std::move(field)};

    std::pair<const Tracked*, Accessor> found;
    for (const auto& component : object.Components()) {
        Accessor field =
            !type || type->matches(*component) ? Schema::FindAccessor(*component, channel.field) : Accessor();
        if (!field) continue;
        // With a class given, the first component that fits is taken and others like it are passed
        // over. Without one, a second match is an error, as the order of components should not
        // decide.
        if (found.first && !type)
            channel.place.Fail(
                fmt::format("several components of '{0}' have '{1}': write 'Class.{1}'", object.Path(), channel.field));
        if (!found.first) found = {component.get(), std::move(field)};
    }
    if (!found.first)
        channel.place.Fail(fmt::format("'{}' has no {}field '{}' that can be keyed", object.Path(),
                                       type ? fmt::format("{} with a ", type->name) : "", channel.field));
    return found;
}

/// The object itself, then what is below it a generation at a time, then each ancestor.
std::vector<std::vector<Object*>> SearchRings(Object& root) {
    std::vector<std::vector<Object*>> rings;
    // The exchange empties `ring` to collect the next generation. A root with children and a
    // parent gives {root}, {children}, {parent}: an ancestor is a ring of its own, and its other
    // children are not searched.
    for (std::vector<Object*> ring{&root}; !ring.empty();) {
        rings.push_back(std::exchange(ring, {}));
        for (const Object* object : rings.back())
            for (int i = 0; i < object->ChildCount(); ++i) ring.push_back(&object->ChildAt(i));
    }
    for (Ref<Object> above = root.Parent(); above; above = above->Parent()) rings.push_back({above.Get()});
    return rings;
}

}  // namespace

// Channels are bound before any key is read, because the bound field decides the type of the key's
// value.
AnimationRig::AnimationRig(const AnimationGraph& graph, Object& root) : _graph(graph) {
    for (const AnimationChannel& channel : graph.channels) _channels.push_back(Bind(channel, root));
    for (const Source& call : graph.calls) _handlers.push_back(Bind(call, root));
    for (const AnimationState& state : graph.states)
        for (const AnimationTrack& track : state.tracks) ReadKeyValues(track);
}

AnimationRig::Channel AnimationRig::Bind(const AnimationChannel& channel, Object& root) {
    Object& object = Follow(root, channel.path, channel.place);
    Channel bound;
    std::tie(bound.owner, bound.field) = FindField(object, channel);
    if (bound.owner == &object) bound.pose = object.PoseIndex();
    if (bound.field.Is<float>()) bound.blend = BlendAs<float>;
    if (bound.field.Is<Vec2>()) bound.blend = BlendAs<Vec2>;
    if (bound.field.Is<Color>()) bound.blend = BlendAs<Color>;
    // This is room for a value; `Hold` fills it when the field is taken.
    bound.rest = bound.field.Make(nullptr);
    return bound;
}

AnimationRig::Handler AnimationRig::Bind(const Source& call, Object& root) {
    const std::string_view text = call.Text();
    // The dot is sought before the bracket, so that one in an argument, as in "Play(0.5)", does
    // not pass for the end of a class name. Without a dot, npos + 1 wraps to 0 and the name is the
    // whole of `qualified`.
    const std::string_view qualified = text.substr(0, text.find('('));
    const size_t dot = qualified.find('.');
    const std::string_view name = qualified.substr(dot + 1);
    const ComponentType* type = dot == std::string_view::npos ? nullptr : &TypeNamed(text.substr(0, dot), call.Where());

    // The nearest ring with a handler wins. A ring is searched to its end even after a match,
    // since two handlers equally near are an error, be they on one object or on two.
    for (const auto& ring : SearchRings(root)) {
        Component* found = nullptr;
        for (const Object* object : ring) {
            for (const auto& component : object->Components()) {
                if ((type && !type->matches(*component)) || !Schema::HasHandler(*component, name)) continue;
                if (found)
                    call.Fail(fmt::format("both {} and {} have a handler '{}': write 'Class.{}'", found->DebugName(),
                                          component->DebugName(), name, name));
                found = component.get();
            }
        }
        if (found) return {found, Schema::BindHandler({&found->Self(), found}, call.Piece(text.substr(dot + 1))).call};
    }
    call.Fail(fmt::format("nothing on, below or above '{}' has a handler '{}'", root.Path(), qualified));
}

// The values are stored in the graph, so the first rig reads them and later rigs with the same
// type of field return at once. The type is set last: if a key fails to read, the track still
// counts as unread.
void AnimationRig::ReadKeyValues(const AnimationTrack& track) const {
    const Accessor& field = _channels[track.channel].field;
    if (track.type == field.type) return;
    if (track.type) track.place.Fail("this field has another type on another object");
    for (const auto& key : track.keys) {
        const Source source(key.text, track.place);
        key.value = field.Make(&source);
    }
    track.type = field.type;
}

void AnimationRig::Hold(Holding& holding, std::span<const AnimationState* const> states, unsigned enteredLayers) {
    std::vector<Held>& current = holding._held;
    const unsigned version = ++holding._version;
    // Reserved, as each entry has a cache line of its own and an aligned block costs more to get each time it grows.
    std::vector<Held> wanted;
    size_t tracks = 0;
    for (const AnimationState* state : states) tracks += state ? state->tracks.size() : 0;
    wanted.reserve(tracks);
    for (const AnimationState* state : states) {
        if (!state) continue;
        for (const AnimationTrack& track : state->tracks) {
            const Channel& channel = _channels[track.channel];
            // Leaves at most one entry for a channel, that of the latest state.
            std::erase_if(wanted, [&](const Held& held) { return held.ChannelIndex() == track.channel; });
            // Sees the lower layers' entries because the states come in order of their layers.
            const bool contested = channel.blend && std::ranges::any_of(wanted, [&](const Held& held) {
                                       return held.layer < state->layer && held.owner == channel.owner;
                                   });
            wanted.push_back({.track = &track,
                              .owner = channel.owner,
                              .target = channel.field.target,
                              .set = channel.field.set,
                              .blend = channel.blend,
                              .layer = static_cast<uint8_t>(state->layer),
                              .contested = contested,
                              .pose = channel.pose});
        }
    }

    // Numbers all go back to rest before any rest value is read, because fields overlap, as "scale" and "scaleY" do.
    // A switch that stays keyed is left alone: turning it off and on again has consequences.
    for (size_t i = current.size(); i-- > 0;) {
        const Held held = current[i];
        const Channel& channel = _channels[held.ChannelIndex()];
        const auto successor = std::ranges::find(wanted, held.ChannelIndex(), &Held::ChannelIndex);
        if (successor != wanted.end() && !channel.blend) {
            // The same track in a state that goes on keeps its settled key, so its value is not
            // written again. If the layer was entered anew, the key stays at -1 and is written
            // once more.
            if (successor->track == held.track && !(enteredLayers >> held.layer & 1))
                successor->settledKey = held.settledKey;
            continue;
        }
        // The entry goes before its field is set, so that a hook which comes back into `Hold` does
        // not restore it a second time. That inner call then has the last word and this one gives
        // up.
        current.erase(current.begin() + static_cast<ptrdiff_t>(i));
        if (!held.track->keep && held.owner) channel.field.Set(channel.rest.get());
        if (holding._version != version) return;
    }
    for (const Held& held : wanted) {
        const Channel& channel = _channels[held.ChannelIndex()];
        // By now `current` has just the unblended fields that stay keyed. Their rest value dates
        // from before the first key and must not be overwritten with a keyed one, unless the
        // earlier track was to keep what it wrote: that is then the new rest.
        const auto before = std::ranges::find(current, held.ChannelIndex(), &Held::ChannelIndex);
        if ((before == current.end() || before->track->keep) && held.owner) channel.field.Get(channel.rest.get());
    }
    current = std::move(wanted);
}

void AnimationRig::Holding::Prefetch() const {
    // A body's clips seldom key more than a few fields.
    constexpr size_t kMostAsked = 4;
    PrefetchLines(_held.data(), static_cast<int>(std::min(_held.size(), kMostAsked)));
}

void AnimationRig::Holding::PrefetchOwners() const {
    for (const Held& held : _held) {
        held.owner.Prefetch();
        __builtin_prefetch(held.target);
        if (held.pose != Pose::kNone) Poses::Prefetch(held.pose);
    }
}

void AnimationRig::Holding::PrefetchObjects() const {
    for (const Held& held : _held) {
        if (held.pose == Pose::kNone) continue;
        if (const uint32_t parent = Poses::At(held.pose).parent; parent != Pose::kNone) Poses::Prefetch(parent);
    }
}

void AnimationRig::Holding::Write(std::span<const float> times) {
    const unsigned version = _version;
    // A setter's hooks may replace `_held`, so the version is compared before the next entry is
    // touched.
    for (size_t i = 0; _version == version && i < _held.size(); ++i) {
        Held& held = _held[i];
        const auto& keys = held.track->keys;
        const float time = times[held.layer];

        // With keys at 0, 0.5 and 1, a time of 0.6 gives `next` 2. If the time then falls to 0.1,
        // the key at 0.5 lies ahead of it and the search starts again from 0, giving 1.
        size_t next = held.nextKey > 0 && keys[held.nextKey - 1].time > time ? 0 : held.nextKey;
        while (next < keys.size() && keys[next].time <= time) ++next;
        held.nextKey = static_cast<int>(next);
        const bool between = held.blend && next > 0 && next < keys.size();
        // Before the first key its value already applies, and after the last one that value stays.
        // A type that cannot be blended shows the last key reached.
        const int key = next == 0 ? 0 : static_cast<int>(next) - 1;
        // The owner's flag lies elsewhere in memory: it is read only when there is something to write.
        if ((!between && key == held.settledKey && !held.contested) || !held.owner) continue;

        if (between) {
            const auto &from = keys[next - 1], &to = keys[next];
            // Set before the write, here and below, as `held` may be gone once the setter has run.
            // -1 makes the next key count as unwritten when it is reached.
            held.settledKey = -1;
            // Keys at 0.2 and 0.6 and a time of 0.3 give 0.1 / 0.4 = 0.25 before easing. The
            // divisor is above zero, because `from` is not after the time and `to` is.
            held.blend(held.set, held.target, from.value.get(), to.value.get(),
                       Eased(to.ease, (time - from.time) / (to.time - from.time)));
        } else {
            held.settledKey = key;
            held.set(held.target, keys[key].value.get());
        }
    }
}

// An event whose component no longer exists is passed over.
void AnimationRig::Call(int call) const {
    const Handler& handler = _handlers[call];
    if (const Component* component = handler.component.Get()) component->Guard([&] { handler.call(nullptr); });
}

}  // namespace ww
