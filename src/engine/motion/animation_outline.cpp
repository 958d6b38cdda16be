/*
 * Gathers the XML elements that make up one controller, leaving nearly all their values unread.
 * `Of` runs a reader that takes in an animator's bases first and its own children after them, so
 * that what comes later replaces or adds to what came before. A state becomes a list of elements,
 * from its model to itself, which `State::Find` searches from the back. The outline points into
 * the loaded XML, which must therefore outlive it.
 */
#include "engine/motion/animation_outline.h"

#include <algorithm>
#include <ranges>

#include "engine/core/assets.h"
#include "engine/core/words.h"

namespace ww {
namespace {

const XmlElement* FindMember(const XmlElement& root, std::string_view member) {
    // A file with any other root holds a single animator without a member name: "walk" finds it,
    // "walk:run" does not. The root's tag is checked later, in `Include`.
    if (root.tag != "animators") return member.empty() ? &root : nullptr;
    const auto found = std::ranges::find(root.children, member, [](const auto& child) { return child.Text("name"); });
    return found == root.children.end() ? nullptr : &*found;
}

void AllowOnly(const XmlElement& element, std::string_view attributes) {
    const auto allowed = Words(attributes);
    for (const XmlAttribute& attribute : element.attributes)
        if (std::ranges::find(allowed, attribute.name) == allowed.end())
            attribute.place.Fail(fmt::format("<{}> has no field '{}'", element.tag, attribute.name));
}

class OutlineReader {
public:
    /// `chain` holds the animators whose reading has led here.
    explicit OutlineReader(std::vector<const XmlElement*> chain = {}) : _chain(std::move(chain)) {}

    void Include(const XmlElement& animator) {
        if (animator.tag != "animator") animator.place.Fail(fmt::format("expected <animator>, not <{}>", animator.tag));
        // Catches A extending B extending A. It has to come before the test of `_included`, where
        // A is entered before its bases are followed and the loop would pass for a harmless
        // repeat.
        if (std::ranges::count(_chain, &animator)) animator.place.Fail("this animator builds on itself");
        // A base that is reached twice must not undo what was built on it.
        if (std::ranges::count(_included, &animator)) return;
        _included.push_back(&animator);
        AllowOnly(animator, "name extends default");

        _chain.push_back(&animator);
        // Bases go first, in the order they are written, so that the animator's own states,
        // parameters and default win, and its states can be `like` those of a base.
        if (const XmlAttribute* bases = animator.Find("extends"))
            for (const Source& base : Source(*bases).Items()) Include(AnimationOutline::Follow(base));
        ReadLayer(animator, 0);
        _chain.pop_back();
    }

    AnimationOutline outline;

private:
    using State = AnimationOutline::State;

    void ReadLayer(const XmlElement& element, int index) {
        auto& layer = outline.layers[index];
        // A base's default stands unless this element gives one of its own.
        if (const XmlAttribute* defaultState = element.Find("default")) layer.defaultState = defaultState;
        const bool isRoot = element.tag == "animator";
        for (const XmlElement& child : element.children) {
            const std::string& tag = child.tag;
            if (tag == "state") {
                ReadState(child, index);
            } else if (tag == "go") {
                AllowOnly(child, "to when at");
                layer.transitions.push_back(&child);
            } else if (isRoot && tag == "layer") {
                ReadLayer(child, LayerIndex(child));
            } else if (isRoot && (tag == "bool" || tag == "int" || tag == "float" || tag == "trigger")) {
                AllowOnly(child, tag == "trigger" ? "name" : "name value");
                // A parameter of the same name is replaced even when its type differs, and the new
                // one goes to the end of the list.
                std::erase_if(outline.parameters,
                              [&](auto* other) { return other->Text("name") == child.Text("name"); });
                outline.parameters.push_back(&child);
            } else {
                child.place.Fail(fmt::format("<{}> does not belong in <{}>", tag, element.tag));
            }
        }
    }

    static int LayerIndex(const XmlElement& layer) {
        AllowOnly(layer, "index default");
        const int index = Read<int>(Source(layer.Require("index")));
        if (index < 0 || index >= Animator::kMaxLayers)
            layer.place.Fail(fmt::format("layers go from 0 to {}", Animator::kMaxLayers - 1));
        return index;
    }

    void ReadState(const XmlElement& element, int layer) {
        AllowOnly(element, "name like from length loop speed next events");
        for (const XmlElement& child : element.children) {
            if (child.tag == "go")
                AllowOnly(child, "to when at");
            else if (child.tag != "key")
                child.place.Fail(fmt::format("<{}> does not belong in <state>", child.tag));
        }

        State state{element.Require("name").text};
        if (const XmlAttribute* from = element.Find("from")) {
            // Another animator's states are read into an outline of their own, so that nothing but
            // the model's elements gets into this one. It is given the chain, so that a loop
            // through `from` is caught as well.
            OutlineReader library(_chain);
            library.Include(AnimationOutline::Follow(Source(*from)));
            state.elements = library.Model(element.Require("like"), layer).elements;
        } else if (const XmlAttribute* like = element.Find("like")) {
            state.elements = Model(*like, layer).elements;
        }
        state.elements.push_back(&element);

        // A state replaces an inherited one of its name outright. If a base's "run" consists of
        // element A, then B with like="run" gives A, B, while B without it gives B alone.
        if (State* inherited = FindState(state.name, layer))
            *inherited = std::move(state);
        else
            outline.layers[layer].states.push_back(std::move(state));
    }

    State* FindState(std::string_view name, int layer) {
        auto& states = outline.layers[layer].states;
        const auto found = std::ranges::find(states, name, &State::name);
        return found == states.end() ? nullptr : &*found;
    }

    // Finds states read so far, on the state's own layer first and then from layer 0 up. The
    // reference points into a list that grows, so callers copy from it at once.
    const State& Model(const XmlAttribute& like, int preferredLayer) {
        const State* model = FindState(like.text, preferredLayer);
        for (int layer = 0; !model && layer < Animator::kMaxLayers; ++layer) model = FindState(like.text, layer);
        if (!model) like.place.Fail(fmt::format("there is no earlier state '{}'", like.text));
        return *model;
    }

    std::vector<const XmlElement*> _chain, _included;
};

}  // namespace

std::string AnimationFile(std::string_view name) {
    return fmt::format("animations/{}.xml", name);
}

const XmlAttribute* AnimationOutline::State::Find(std::string_view attribute) const {
    for (const XmlElement* element : elements | std::views::reverse)
        if (const XmlAttribute* found = element->Find(attribute)) return found;
    return nullptr;
}

const XmlElement* AnimationOutline::Find(std::string_view name) {
    // "hero:run" is the member "run" of animations/hero.xml. Without a colon the whole name is the
    // file's and the member is empty.
    const size_t colon = name.find(':');
    const std::string file = AnimationFile(name.substr(0, colon));
    if (!XmlElement::IsLoaded(file) && !Assets::Exists(file)) return nullptr;
    return FindMember(XmlElement::Load(file), colon == std::string_view::npos ? "" : name.substr(colon + 1));
}

const XmlElement& AnimationOutline::Follow(const Source& name) {
    const std::string_view text = name.Text();
    // ":run" is looked up in the file where the name was written, which need not be that of the
    // animator being read.
    const XmlElement* found =
        text.starts_with(':') ? FindMember(XmlElement::Load(name.Where().file), text.substr(1)) : Find(text);
    if (!found) name.Fail(fmt::format("unknown animator '{}'", text));
    return *found;
}

AnimationOutline AnimationOutline::Of(const XmlElement& animator) {
    OutlineReader reader;
    reader.Include(animator);
    return std::move(reader.outline);
}

}  // namespace ww
