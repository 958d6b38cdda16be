/*
 * Expands an XML root into plans and keeps the result by name for the run, then builds objects
 * from it as often as asked. Number gives the plans their places, BuildInto creates objects and
 * components in that same order, and Instance uses the numbers to turn references between plans
 * into references between built objects.
 */
#include "engine/scene/blueprint.h"

#include "engine/scene/component.h"

namespace ww {
namespace {

// Callers hold references to these blueprints; a map leaves its elements in place when others are
// added.
struct Blueprints {
    std::map<std::string, Blueprint, std::less<>> templates, scenes;
};

/// One instance in the making; its objects and components stand at their plans' numbers.
struct Instance final : Resolver {
    Target Resolve(const Source& reference) const override {
        const auto [object, component] =
            FollowReference(reference.Text(), *loading, reference.Scope(), reference.Where());
        // A negative index stands for nothing built: for an object the load fails, while a
        // component comes back as null beside its object.
        if (object->index < 0) reference.Fail(fmt::format("'{}' has been removed", reference.Text()));
        return {objects[object->index], component && component->index >= 0 ? components[component->index] : nullptr};
    }

    void LoadFields(ObjectPlan& plan) {
        // Resolve starts from this plan, so it must be set before any field is read.
        loading = &plan;
        Schema::Load(plan.fields, this, [&](Schema& schema) {
            // Under a rect tag the first component reads from the object's own fields, so such a
            // plan needs at least one component.
            if (plan.fields.tag == "rect") components[plan.components.front()->index]->Describe(schema);
            objects[plan.index]->Describe(schema);
        });
        for (const ComponentPlan* component : plan.components) {
            if (component->fields.tag.empty()) continue;
            Schema::Load(component->fields, this,
                         [&](Schema& schema) { Schema::DescribeComponent(schema, *components[component->index]); });
        }
    }

    std::vector<Object*> objects;
    std::vector<Component*> components;
    ObjectPlan* loading = nullptr;
};

}  // namespace

const Blueprint& Blueprint::OfTemplate(std::string_view name) {
    auto& templates = PerRun<Blueprints>().templates;
    if (const auto found = templates.find(name); found != templates.end()) return found->second;
    const XmlElement* root = FindTemplate(name);
    if (!root) Fail("unknown template '{}'", name);
    // The fallback name is what follows the last slash: a/b gives b. Without a slash, npos + 1
    // wraps to 0 and the whole name is kept.
    return templates.try_emplace(std::string(name), *root, name.substr(name.rfind('/') + 1)).first->second;
}

const Blueprint& Blueprint::OfScene(std::string_view name) {
    const XmlElement& root = XmlElement::Load(fmt::format("scenes/{}.xml", name));
    return PerRun<Blueprints>().scenes.try_emplace(std::string(name), root, name).first->second;
}

Blueprint::Blueprint(const XmlElement& root, std::string_view fallbackName) {
    Number(ExpandTemplate(root, _store));
    // An unnamed root goes by its file's name, not by that of a template it extends.
    _name = root.Find("name") ? _objects.front()->fields.Text("name") : fallbackName;
}

// Numbers depth first: a root with children A and B, where A has a child C, gives root 0, A 1, C
// 2, B 3.
void Blueprint::Number(ObjectPlan& plan) {
    plan.index = static_cast<int>(_objects.size());
    _objects.push_back(&plan);
    for (ComponentPlan* component : plan.components) component->index = _componentCount++;
    for (ObjectPlan* child : plan.children) Number(*child);
}

Object& Blueprint::Instantiate(Object& parent, bool active) const {
    Object& root = parent.AddChild(_name, true);
    try {
        BuildInto(root);
    } catch (...) {
        root.Destroy();
        throw;
    }
    root.name = _name + "(Clone)";
    if (!active) root.SetActive(false);
    root.Release();
    return root;
}

void Blueprint::BuildInto(Object& root) const {
    // Everything exists before any field is read, so references may point forward.
    Instance instance;
    for (const ObjectPlan* plan : _objects) {
        const std::string name(plan->fields.Text("name"));
        // The parent has a lower number, so its object already stands in the list.
        Object& object = plan->parent ? instance.objects[plan->parent->index]->AddChild(name, false) : root;
        instance.objects.push_back(&object);
        for (const ComponentPlan* component : plan->components) {
            object.Attach(component->type->make());
            // Relies on Attach placing the new component last, so that its place here equals its
            // plan's index.
            instance.components.push_back(object.Components().back().get());
        }
    }
    for (ObjectPlan* plan : _objects) instance.LoadFields(*plan);
}

}  // namespace ww
