/*
 * Turns an animator's XML outline into a graph of parameters, states, tracks, events and
 * transitions, and hands out controllers that point to it. A controller made from a name finds its
 * XML element and takes that element's graph from a store kept per run, so the graph is built at
 * the first request and shared by later ones. The builder works in a fixed order, parameters, then
 * states, then transitions, because a transition refers to parameters by index and to states by
 * address.
 */
#include "engine/motion/animator_controller.h"

#include <algorithm>
#include <map>
#include <ranges>

#include "engine/core/assets.h"
#include "engine/core/per_run.h"
#include "engine/core/words.h"
#include "engine/motion/animation_graph.h"
#include "engine/motion/animation_outline.h"

namespace ww {
namespace {

// The type of the fallback picks the parser: `false` reads a bool, `0.f` a float. An attribute
// that is there but empty is still parsed.
template <class T>
T ReadOr(const XmlAttribute* attribute, T fallback) {
    return attribute ? Read<T>(Source(*attribute)) : fallback;
}

/// Turns an outline into a graph.
class GraphBuilder {
public:
    explicit GraphBuilder(const AnimationOutline& outline) : _outline(outline) {}

    std::unique_ptr<AnimationGraph> Build() {
        for (const XmlElement* parameter : _outline.parameters) AddParameter(*parameter);
        // All states stand in their places before any transition points to one.
        for (int layer = 0; layer < Animator::kMaxLayers; ++layer)
            for (const auto& state : _outline.layers[layer].states) AddState(state, layer);

        // States were added layer by layer, so one iterator walks them in step with the outline.
        // When a layer with states comes up, it stands on the first of them, which gives the layer
        // number and is the default when none is named.
        auto state = _graph->states.begin();
        for (const auto& layer : _outline.layers) {
            if (layer.states.empty()) continue;
            _graph->defaults.push_back(layer.defaultState ? &StateNamed(*layer.defaultState, state->layer) : &*state);
            for (const auto& written : layer.states) AddTransitions(*state++, written, layer);
        }
        // A member is not moved out implicitly. The builder has no graph left after this, so it
        // can build only once.
        return std::move(_graph);
    }

private:
    /// A field's attribute with the <key> element that carries it.
    using Keyed = std::pair<const XmlAttribute*, const XmlElement*>;

    // Values of all kinds are kept as floats: a bool's `true` becomes 1, and a parameter without a
    // value starts at 0.
    void AddParameter(const XmlElement& element) {
        const XmlAttribute* value = element.Find("value");
        const float initial = element.tag == "bool" ? ReadOr(value, false) : ReadOr(value, 0.f);
        _graph->parameters.push_back({element.Require("name").text, initial, element.tag == "trigger"});
    }

    void AddState(const AnimationOutline::State& written, int layer) {
        AnimationState state{.name = written.name, .layer = layer};
        state.loop = ReadOr(written.Find("loop"), false);
        state.speed = ReadOr(written.Find("speed"), 1.f);

        const std::vector<Keyed> fields = KeyedFields(written);
        const XmlAttribute* events = written.Text("events").empty() ? nullptr : written.Find("events");
        // Without a written length the state ends at its last absolute key, over all fields and
        // events. Keys at 0, 0.5 and "end" give a length of 0.5, and "end" then lands on 0.5 too.
        float lastKey = events ? LastTime(*events) : 0;
        for (const auto& [attribute, element] : fields) lastKey = std::max(lastKey, LastTime(*attribute));
        state.length = ReadOr(written.Find("length"), lastKey);

        const Place& place = written.elements.back()->place;
        // Both comparisons are negated so that a value that is not a number fails as well.
        if (!(state.length >= lastKey)) place.Fail(fmt::format("'{}' ends before its key at {}", state.name, lastKey));
        if (!(state.speed > 0)) place.Fail("a state's speed must be above 0");

        for (const auto& [attribute, element] : fields)
            state.tracks.push_back(Track(*attribute, *element, state.length));
        if (events) AddEvents(state, Source(*events));
        _graph->states.push_back(std::move(state));
    }

    /// A field that is keyed again replaces the earlier keys.
    static std::vector<Keyed> KeyedFields(const AnimationOutline::State& written) {
        // Later elements override earlier ones, matched on the path and the full attribute name.
        // The pointers lead into the XML, which has to stay in place while they are used.
        std::vector<Keyed> fields;
        for (const XmlElement* state : written.elements) {
            for (const XmlElement& key : state->children) {
                if (key.tag != "key") continue;
                for (const XmlAttribute& attribute : key.attributes) {
                    if (attribute.name == "path" || attribute.name == "ease" || attribute.name == "keep") continue;
                    std::erase_if(fields, [&](const Keyed& other) {
                        return other.first->name == attribute.name && other.second->Text("path") == key.Text("path");
                    });
                    fields.emplace_back(&attribute, &key);
                }
            }
        }
        return fields;
    }

    // Relative keys are left out, because they depend on the length that is being worked out from
    // this.
    static float LastTime(const XmlAttribute& attribute) {
        float last = 0;
        for (const KeyText& key : ReadKeys(Source(attribute)))
            if (!key.relative) last = std::max(last, key.time);
        return last;
    }

    static std::vector<KeyText> TimedKeys(const Source& source, float length) {
        auto keys = InSeconds(ReadKeys(source), length, source);
        // The last key is enough to look at, since `InSeconds` refuses keys out of order and
        // `ReadKeys` never gives an empty list. In a state of 2 seconds "110%" becomes 2.2 and
        // fails, while "end" is exactly 2.
        if (keys.back().time > length) source.Fail("a key lies past the state's end");
        return keys;
    }

    AnimationTrack Track(const XmlAttribute& attribute, const XmlElement& element, float length) {
        AnimationTrack track{.channel = Channel(element.Text("path"), attribute), .place = attribute.place};
        track.keep = ReadOr(element.Find("keep"), false);
        const Ease ease = ReadOr(element.Find("ease"), Ease::Linear);
        // A key's own ease wins over the element's, which is linear when left out.
        for (const KeyText& key : TimedKeys(Source(attribute), length))
            track.keys.push_back({key.time, key.ease.value_or(ease), key.value});
        return track;
    }

    // Gives the index of the channel for this path and field, adding it at first use, so that
    // states that key the same field share one.
    int Channel(std::string_view path, const XmlAttribute& attribute) {
        const std::string_view name = attribute.name;
        const size_t dot = name.find('.');
        const auto component = dot == std::string_view::npos ? std::string_view() : name.substr(0, dot);
        // Without a dot, `npos + 1` wraps to 0 and the whole name is the field.
        const auto field = name.substr(dot + 1);

        auto& channels = _graph->channels;
        const auto known = std::ranges::find_if(channels, [&](const AnimationChannel& other) {
            return other.path == path && other.component == component && other.field == field;
        });
        // Taken before the push, which may invalidate `known`. For a new channel this is the old
        // size, which is where the push puts it.
        const int index = static_cast<int>(known - channels.begin());
        if (known == channels.end()) channels.push_back({path, component, field, attribute.place});
        return index;
    }

    void AddEvents(AnimationState& state, const Source& source) {
        auto& calls = _graph->calls;
        for (const KeyText& key : TimedKeys(source, state.length)) {
            for (const std::string_view call : Words(key.value, ";")) {
                // A key may carry several calls: "0.2: Hit; Flash" adds two events at 0.2. The
                // graph holds a call's text once, and the events of all states refer to it by
                // index.
                const auto known = std::ranges::find(calls, call, &Source::Text);
                state.events.push_back({key.time, static_cast<int>(known - calls.begin())});
                if (known == calls.end()) calls.push_back(source.Piece(call));
            }
        }
    }

    void AddTransitions(AnimationState& state, const AnimationOutline::State& written,
                        const AnimationOutline::Layer& layer) {
        for (const XmlElement* element : layer.transitions) {
            // A transition from anywhere does not hold its own state at the start; only a trigger replays it.
            const AnimationTransition transition = Transition(*element, state.layer);
            // Comparing addresses works because no state is added or moved any more at this stage.
            if (transition.to != &state || std::ranges::any_of(transition.conditions, &AnimationCondition::isTrigger))
                state.transitions.push_back(transition);
        }
        // The state's own transitions come after the layer's, and those of a later element before
        // those of an earlier one.
        for (const XmlElement* element : written.elements | std::views::reverse)
            for (const XmlElement& child : element->children)
                if (child.tag == "go") state.transitions.push_back(Transition(child, state.layer));
        // `next` is listed last and acts as a transition at the end that has no conditions.
        if (!written.Text("next").empty())
            state.transitions.push_back({&StateNamed(*written.Find("next"), state.layer), {}, true});
    }

    AnimationTransition Transition(const XmlElement& element, int layer) const {
        const XmlAttribute* at = element.Find("at");
        if (at && at->text != "end") at->place.Fail("'at' can only be \"end\"");
        AnimationTransition transition{&StateNamed(element.Require("to"), layer), {}, at != nullptr};
        for (const std::string_view condition : Words(element.Text("when"), ","))
            transition.conditions.push_back(Condition(Source(condition, element.place)));
        return transition;
    }

    AnimationCondition Condition(const Source& source) const {
        using Test = AnimationCondition::Test;
        static constexpr std::pair<std::string_view, Test> kTests[] = {{"==", Test::Equal}, {"!=", Test::Unequal},
                                                                       {">", Test::Above},  {">=", Test::AtLeast},
                                                                       {"<", Test::Below},  {"<=", Test::AtMost}};
        const auto words = Words(source.Text());
        // An exclamation mark counts only on a lone word, and `negated` then doubles as the number
        // of characters to skip. In "!Level > 2" it stays part of the name, which is then looked
        // up as "!Level".
        const bool negated = words.size() == 1 && words[0].starts_with('!');
        const int parameter = _graph->FindParameter(words[0].substr(negated));
        if (parameter < 0) source.Fail(fmt::format("unknown parameter '{}'", words[0].substr(negated)));

        const bool isTrigger = _graph->parameters[parameter].isTrigger;
        // A lone word is compared with 0: 'Get' tests for unequal and '!Get' for equal.
        if (words.size() == 1) return {parameter, negated ? Test::Equal : Test::Unequal, 0, isTrigger};
        // Two words, or three with an unknown sign, match nothing here and end in the failure
        // below.
        for (const auto& [sign, test] : kTests)
            if (words.size() == 3 && words[1] == sign)
                return {parameter, test, Read<float>(source.Piece(words[2])), isTrigger};
        source.Fail(fmt::format("'{}' is not a condition such as 'Get', '!Get' or 'Level > 2'", source.Text()));
    }

    // The reference points into the graph's own states, so it may be kept in transitions and
    // defaults only once all states are in.
    const AnimationState& StateNamed(const XmlAttribute& name, int layer) const {
        const AnimationState* state = _graph->FindState(name.text, layer);
        if (!state) name.place.Fail(fmt::format("layer {} has no state '{}'", layer, name.text));
        return *state;
    }

    // Only referenced, so it must outlive the builder. The controller's constructor builds within
    // a single expression, which keeps even a temporary outline alive long enough.
    const AnimationOutline& _outline;
    std::unique_ptr<AnimationGraph> _graph = std::make_unique<AnimationGraph>();
};

// Owns the graphs that controllers point to without owning them. The key is the element's address,
// so two names that lead to one element give equal controllers.
struct Graphs {
    std::map<const XmlElement*, std::unique_ptr<AnimationGraph>> byElement;
};

}  // namespace

AnimatorController::AnimatorController(std::string_view name) {
    const XmlElement* element = AnimationOutline::Find(name);
    if (!element) Fail("unknown animator '{}'", name);
    // A reference to the map's entry, which stays valid if others are added. Should the build
    // throw, the entry stays null and the next request builds again.
    auto& graph = PerRun<Graphs>().byElement[element];
    if (!graph) graph = GraphBuilder(AnimationOutline::Of(*element)).Build();
    _graph = graph.get();
}

std::vector<std::string> AnimatorController::All() {
    std::vector<std::string> names;
    for (const std::string& file : Assets::List("animations", ".xml")) {
        const XmlElement& root = XmlElement::Load(AnimationFile(file));
        // A file with the root "animators" holds several, which are named "file:member"; with any
        // other root the file is itself one animator.
        if (root.tag != "animators")
            names.push_back(file);
        else
            for (const XmlElement& member : root.children) names.push_back(file + ':' + member.Require("name").text);
    }
    return names;
}

void ReadValue(const Source& source, AnimatorController& value) {
    const std::string_view name = source.Text();
    // Checked here first, so that an unknown name is reported at its source and not by the
    // constructor. An empty name is allowed and gives a controller that tests false.
    if (!name.empty() && !AnimationOutline::Find(name)) source.Fail(fmt::format("unknown animator '{}'", name));
    value = name.empty() ? AnimatorController() : AnimatorController(name);
}

}  // namespace ww
