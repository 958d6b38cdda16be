/*
 * Resolves template names to blueprints and makes objects from them. A `Prefab` is only a pointer
 * to a blueprint, and uses of it pass through `Plan`, which rejects an empty one. Prototypes are
 * built on first request and then shared.
 */
#include "engine/scene/prefab.h"

#include <map>

#include "engine/core/assets.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/source.h"
#include "engine/scene/template_expander.h"
#include "engine/scene/world.h"

namespace ww {
namespace {

struct Prototypes {
    // Switched off before anything is put on it, so whatever is instantiated there stays inactive.
    // The member initialisers below have already run by now.
    Prototypes() { shelf->SetActive(false); }

    Ref<Object> shelf = &Object::Create("Prototypes", &World::Current().PersistentRoot());
    std::map<const Blueprint*, Ref<Object>> byBlueprint;
};

bool StandsAlone(const XmlElement& root) {
    // Just the exact text "true" makes a template abstract.
    return root.Text("abstract") != "true" && std::ranges::none_of(root.children, [](const XmlElement& child) {
               return child.tag == "param" && !child.Find("default");
           });
}

}  // namespace

Prefab::Prefab(std::string_view name) : _blueprint(&Blueprint::OfTemplate(name)) {}

bool Prefab::Exists(std::string_view name) {
    return FindTemplate(name) != nullptr;
}

std::vector<std::string> Prefab::AllIn(const std::string& file) {
    std::vector<std::string> names;
    const XmlElement& root = XmlElement::Load(TemplateFile(file));
    // A file with any other root is a single template named after the file; a `templates` root
    // yields names such as "skills/kunai:Knife".
    if (root.tag != "templates") {
        if (StandsAlone(root)) names.push_back(file);
        return names;
    }
    for (const XmlElement& member : root.children)
        if (StandsAlone(member)) names.push_back(file + ':' + member.Require("name").text);
    return names;
}

std::vector<std::string> Prefab::All() {
    std::vector<std::string> names;
    for (const std::string& file : Assets::List("templates", ".xml"))
        std::ranges::move(AllIn(file), std::back_inserter(names));
    return names;
}

const Blueprint& Prefab::Plan() const {
    if (!_blueprint) Fail("used an empty template reference");
    return *_blueprint;
}

const std::string& Prefab::Name() const {
    return Plan().Name();
}

Object& Prefab::Instantiate(Ref<Object> parent) const {
    return Plan().Instantiate(parent ? *parent : World::Current().SceneRoot(), true);
}

Object& Prefab::InstantiateInactive(Ref<Object> parent) const {
    return Plan().Instantiate(parent ? *parent : World::Current().SceneRoot(), false);
}

const Object& Prefab::Prototype() const {
    auto& prototypes = PerRun<Prototypes>();
    // A reference into a `std::map` survives later insertions, so it stays good even if
    // `Instantiate` asks for other prototypes.
    Ref<Object>& prototype = prototypes.byBlueprint[_blueprint];
    if (!prototype) {
        prototype = &Instantiate(prototypes.shelf);
        // Takes away the "(Clone)" that instances carry.
        prototype->name = Name();
    }
    return *prototype;
}

void ReadValue(const Source& source, Prefab& value) {
    // Empty text is accepted as no template; the error comes only when such a value is used.
    value = source.Text().empty() ? Prefab() : Prefab(ResolveTemplateName(source.Text(), source.Where()));
}

}  // namespace ww
