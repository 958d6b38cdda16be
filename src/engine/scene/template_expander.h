#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>

#include "engine/scene/xml.h"

// Turns a template as written, with its parameters, uses and edits, into the plain tree that it stands for.
namespace ww {

struct ComponentType;

struct ComponentPlan {
    const ComponentType* type = nullptr;
    XmlElement fields;
    std::string id;
    /// Its number within the blueprint; -1 once it is removed.
    int index = -1;
};

struct ObjectPlan {
    /// Its tag is "rect" when the first component is a rectangle that shares these attributes.
    XmlElement fields;
    ObjectPlan* parent = nullptr;
    std::vector<ComponentPlan*> components;
    std::vector<ObjectPlan*> children;
    /// The ids of the template that this object is a use of.
    const IdScope* inner = nullptr;
    /// Its number within the blueprint; -1 once it is removed.
    int index = -1;
};

struct PlanTarget {
    ObjectPlan* object = nullptr;
    ComponentPlan* component = nullptr;
};

struct IdScope {
    std::optional<PlanTarget> Find(std::string_view id) const;

    std::map<std::string, PlanTarget, std::less<>> ids;
    /// Searched in order for ids that are not here.
    std::vector<const IdScope*> fallbacks;
};

/// Owns one expanded tree. Deques, because the parts point at one another.
struct PlanStore {
    std::deque<ObjectPlan> objects;
    std::deque<ComponentPlan> components;
    std::deque<IdScope> scopes;
};

/// Expands the root element of a template or a scene.
ObjectPlan& ExpandTemplate(const XmlElement& root, PlanStore& store);

/// Follows "#id", "#id/Child", "Child/Grandchild", "." or "../Sibling" from an object.
PlanTarget FollowReference(std::string_view reference, ObjectPlan& from, const IdScope* scope, const Place& place);

std::string TemplateFile(std::string_view name);
/// Null when there is no such template.
const XmlElement* FindTemplate(std::string_view name);
/// The full name of a template that is mentioned at `place`; an error when it does not exist.
std::string ResolveTemplateName(std::string_view name, const Place& place);

}  // namespace ww
