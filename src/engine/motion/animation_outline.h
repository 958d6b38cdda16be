#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/motion/animator.h"
#include "engine/scene/xml.h"

namespace ww {

/// The elements that make up one controller, once `extends` and `like` have been followed.
struct AnimationOutline {
    struct State {
        /// The last element that gives the attribute has the say.
        const XmlAttribute* Find(std::string_view attribute) const;
        std::string_view Text(std::string_view attribute) const {
            return Find(attribute) ? std::string_view(Find(attribute)->text) : std::string_view();
        }

        std::string_view name;
        /// What it is like, and then itself.
        std::vector<const XmlElement*> elements;
    };

    struct Layer {
        std::vector<State> states;
        /// Those that leave any of its states.
        std::vector<const XmlElement*> transitions;
        const XmlAttribute* defaultState = nullptr;
    };

    /// The <animator> element of this name, or null.
    static const XmlElement* Find(std::string_view name);
    /// The same for an authored name, which may be ":Member" of its own file; an error when there is none.
    static const XmlElement& Follow(const Source& name);
    static AnimationOutline Of(const XmlElement& animator);

    std::vector<const XmlElement*> parameters;
    std::array<Layer, Animator::kMaxLayers> layers;
};

std::string AnimationFile(std::string_view name);

}  // namespace ww
