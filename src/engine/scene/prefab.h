#pragma once

#include "engine/scene/object.h"

namespace ww {

class Blueprint;
class Source;

/// Names an object template: "skills/kunai" is `assets/templates/skills/kunai.xml`, and "skills/kunai:Knife" is one of
/// several in that file. Inside the file, ":Knife" will do.
class Prefab {
public:
    Prefab() = default;
    /// Reads the template; a missing or malformed one is an error.
    explicit Prefab(std::string_view name);

    static bool Exists(std::string_view name);
    /// The names of all templates that can stand alone: not abstract, and with a default for each parameter.
    static std::vector<std::string> All();
    /// Those of one file, such as "skills/kunai".
    static std::vector<std::string> AllIn(const std::string& file);

    explicit operator bool() const { return _blueprint != nullptr; }
    bool operator==(const Prefab&) const = default;

    /// The name of the template's root object. Instances add "(Clone)" to it.
    const std::string& Name() const;

    /// A new instance under `parent`, or at the top of the scene. It is awake on return, unless it is inactive.
    Object& Instantiate(Ref<Object> parent = nullptr) const;
    /// A new instance that has never been active.
    Object& InstantiateInactive(Ref<Object> parent = nullptr) const;

    /// A new instance's `T`; an error when its root has none.
    template <class T>
    T& Instantiate(Ref<Object> parent = nullptr) const {
        return *Instantiate(std::move(parent)).Get<T>();
    }

    /// One shared instance that is never active, for reading what the template says.
    const Object& Prototype() const;

private:
    const Blueprint& Plan() const;

    const Blueprint* _blueprint = nullptr;
};

void ReadValue(const Source& source, Prefab& value);

}  // namespace ww
