#pragma once

#include <cstring>

#include "engine/scene/source.h"

namespace ww {

/// A described field of one live object, as a clip keys it. Plain functions of the target, so that writing a field each
/// frame costs one call and no trip through the heap.
struct Accessor {
    using Setter = void (*)(void* target, const void* in);

    TypeKey type = nullptr;
    /// The owner of the methods, or the field itself.
    void* target = nullptr;
    void (*get)(void* target, void* out) = nullptr;
    Setter set = nullptr;
    /// A new value of the field's type, read from the source unless that is null.
    std::shared_ptr<void> (*make)(void* target, const Source* source) = nullptr;

    explicit operator bool() const { return type != nullptr; }
    template <class T>
    bool Is() const {
        return type == KeyOf<T>();
    }
    void Get(void* out) const { get(target, out); }
    void Set(const void* in) const { set(target, in); }
    std::shared_ptr<void> Make(const Source* source) const { return make(target, source); }
};

/// What a `Describe` function declares its fields and handlers to. The one declaration serves the loader, clips and
/// events:
///
///     void Lantern::Describe(Schema& schema) {
///         schema.Field("radius", _radius);
///         schema.Field("flame", _flame);
///         schema.Handler("PutOut", this, &Lantern::PutOut);
///     }
class Schema {
public:
    /// A value keeps its default when the template says nothing; a `Ref` or `Prefab` must be given.
    template <class T>
    void Field(std::string_view name, T& value) {
        Declare(name, value, IsReference(static_cast<T*>(nullptr)));
    }

    /// A reference that may stay empty.
    template <class T>
    void Optional(std::string_view name, T& value) {
        Declare(name, value, false);
    }

    /// A value that must be given.
    template <class T>
    void Required(std::string_view name, T& value) {
        Declare(name, value, true);
    }

    /// A value that is read and written through methods, or through functions that take the owner:
    ///
    ///     schema.Property<&Lantern::Fuel, &Lantern::SetFuel>("fuel", this);
    template <auto get, auto set, class Owner>
    void Property(std::string_view name, Owner* owner) {
        using T = std::remove_cvref_t<std::invoke_result_t<decltype(get), Owner*>>;
        if (const auto source = Take(name, false)) {
            std::invoke(set, owner, Read<T>(*source));
        } else if (Seeks(Mode::Accessor, name)) {
            _accessor = {
                KeyOf<T>(), owner,
                [](void* target, void* out) { *static_cast<T*>(out) = std::invoke(get, static_cast<Owner*>(target)); },
                [](void* target, const void* in) {
                    std::invoke(set, static_cast<Owner*>(target), *static_cast<const T*>(in));
                },
                [](void*, const Source* source) -> std::shared_ptr<void> {
                    return std::make_shared<T>(source ? Read<T>(*source) : T{});
                }};
        }
    }

    /// The two halves of a vector property, each under a name of its own.
    template <auto get, auto set, class Owner>
    void Axes(std::string_view xName, std::string_view yName, Owner* owner) {
        Property<&GetAxis<get, 0, Owner>, &SetAxis<get, set, 0, Owner>>(xName, owner);
        Property<&GetAxis<get, 1, Owner>, &SetAxis<get, set, 1, Owner>>(yName, owner);
    }

    /// A method that buttons and animation events call by name.
    template <class Owner, class Class, class Result>
    void Handler(std::string_view name, Owner* owner, Result (Class::*method)()) {
        if (Seeks(Mode::Handler, name)) _handler = {[=](const void*) { (owner->*method)(); }};
    }

    template <class Owner, class Class, class Result, class Argument>
    void Handler(std::string_view name, Owner* owner, Result (Class::*method)(Argument)) {
        using T = std::remove_cvref_t<Argument>;
        if (!Seeks(Mode::Handler, name)) return;
        _handler = {[=](const void* argument) { (owner->*method)(*static_cast<const T*>(argument)); }, KeyOf<T>(),
                    [](const Source& source) -> std::shared_ptr<void> { return std::make_shared<T>(Read<T>(source)); }};
    }

    /// Reads an element into what `describe` declares. Anything undeclared is an error.
    static void Load(const XmlElement& element, const Resolver* resolver, const std::function<void(Schema&)>& describe);
    /// A component's own fields, and "enabled".
    static void DescribeComponent(Schema& schema, Component& component);

    /// Empty when there is no such field, or when its type is not a plain value.
    static Accessor FindAccessor(Component& component, std::string_view name);
    static Accessor FindAccessor(Object& object, std::string_view name);

    struct BoundHandler {
        Component* component;
        Source::BoundCall call;
    };
    /// Binds "Name" or "Name(argument)" to the first of the target's components that has such a handler. Unless an
    /// event supplies the argument, call the result with null.
    static BoundHandler BindHandler(Target target, const Source& call, TypeKey eventArgument = nullptr);
    static bool HasHandler(Component& component, std::string_view name);

private:
    enum class Mode { Load, Accessor, Handler };

    struct FoundHandler {
        Source::BoundCall call;
        TypeKey argument = nullptr;
        std::shared_ptr<void> (*parse)(const Source&) = nullptr;
    };

    explicit Schema(Mode mode, std::string_view sought = {}) : _mode(mode), _sought(sought) {}

    template <class T>
    static constexpr bool IsReference(Ref<T>*) {
        return true;
    }
    static constexpr bool IsReference(class Prefab*) { return true; }
    static constexpr bool IsReference(void*) { return false; }

    template <auto get, int axis, class Owner>
    static float GetAxis(Owner* owner) {
        return Vec2(std::invoke(get, owner))[axis];
    }
    template <auto get, auto set, int axis, class Owner>
    static void SetAxis(Owner* owner, float value) {
        Vec2 vector = std::invoke(get, owner);
        vector[axis] = value;
        std::invoke(set, owner, vector);
    }

    /// Only a field that can be copied as bytes is keyed.
    template <class T>
    void Declare(std::string_view name, T& value, bool required) {
        const auto read = [](const Source& source, void* field) { ReadValue(source, *static_cast<T*>(field)); };
        if constexpr (std::is_trivially_copyable_v<T>) {
            Declare(name, required, &value, read,
                    {KeyOf<T>(), &value, [](void* field, void* out) { std::memcpy(out, field, sizeof(T)); },
                     [](void* field, const void* in) { std::memcpy(field, in, sizeof(T)); },
                     [](void* field, const Source* source) -> std::shared_ptr<void> {
                         auto copy = std::make_shared<T>(*static_cast<const T*>(field));
                         if (source) ReadValue(*source, *copy);
                         return copy;
                     }});
        } else {
            Declare(name, required, &value, read, {});
        }
    }
    /// `keyed` is empty for a field that clips cannot key.
    void Declare(std::string_view name, bool required, void* field, void (*read)(const Source&, void*),
                 const Accessor& keyed);

    bool Seeks(Mode mode, std::string_view name) const { return _mode == mode && name == _sought; }
    /// While loading: the authored value of this name, once.
    std::optional<Source> Take(std::string_view name, bool required);
    static FoundHandler FindHandler(Component& component, std::string_view name);

    Mode _mode;
    std::string_view _sought;
    const XmlElement* _element = nullptr;
    const Resolver* _resolver = nullptr;
    /// One flag for each attribute, then one for each child element.
    std::vector<bool> _taken;
    Accessor _accessor;
    FoundHandler _handler;
};

}  // namespace ww
