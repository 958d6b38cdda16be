#pragma once

#include "engine/scene/template_expander.h"

namespace ww {

class Object;

/// A template or scene, expanded once per run and ready to be built any number of times.
class Blueprint {
public:
    static const Blueprint& OfTemplate(std::string_view name);
    static const Blueprint& OfScene(std::string_view name);

    Blueprint(const XmlElement& root, std::string_view fallbackName);

    const std::string& Name() const { return _name; }
    /// Leaves nothing behind when the content is broken.
    Object& Instantiate(Object& parent, bool active) const;
    /// Gives an inactive object the root's fields, components and children.
    void BuildInto(Object& root) const;

private:
    void Number(ObjectPlan& plan);

    PlanStore _store;
    std::string _name;
    /// Parents before their children.
    std::vector<ObjectPlan*> _objects;
    int _componentCount = 0;
};

}  // namespace ww
