#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/async/event.h"
#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/scene/xml.h"

namespace ww {

class Component;
class Object;
class Schema;
class Source;

/// What a reference names: an object, and perhaps one of its components.
struct Target {
    Object* object = nullptr;
    Component* component = nullptr;
};

/// Follows the references of the object that is being loaded.
class Resolver {
public:
    virtual Target Resolve(const Source& reference) const = 0;

protected:
    ~Resolver() = default;
};

/// One authored value: an attribute's text or a child element. A `ReadValue` overload turns it into a field's type.
class Source {
public:
    Source(std::string_view text, Place place) : _text(text), _place(place) {}
    explicit Source(const XmlAttribute& attribute, const Resolver* resolver = nullptr);
    /// The text of an element is its attribute "value".
    explicit Source(const XmlElement& element, const Resolver* resolver = nullptr);

    std::string_view Text() const { return _text; }
    const Place& Where() const { return _place; }
    const IdScope* Scope() const { return _scope; }
    [[noreturn]] void Fail(std::string_view message) const { _place.Fail(message); }

    /// A piece of this text, as a value of its own.
    Source Piece(std::string_view text) const;
    /// The child elements, or else the blank-separated words.
    std::vector<Source> Items() const;
    /// Reads an element into the fields that `describe` declares. Anything undeclared is an error.
    void ReadRecord(const std::function<void(Schema&)>& describe) const;

    Target Follow() const;
    Component& FollowToComponent(bool (*matches)(const Component&), std::string_view type) const;

    /// A handler with its argument settled, except one that the event supplies.
    using BoundCall = std::function<void(const void* eventArgument)>;
    /// Binds each "#target.Handler" or "#target.Handler(argument)" of a list separated by ';'.
    std::vector<std::pair<const Tracked*, BoundCall>> BindCalls(TypeKey eventArgument) const;

private:
    std::string_view _text;
    Place _place;
    const IdScope* _scope = nullptr;
    const XmlElement* _element = nullptr;
    const Resolver* _resolver = nullptr;
};

void ReadValue(const Source& source, bool& value);
void ReadValue(const Source& source, int& value);
void ReadValue(const Source& source, float& value);
void ReadValue(const Source& source, double& value);
void ReadValue(const Source& source, std::string& value);
/// "x y", "x,y", or one number for both.
void ReadValue(const Source& source, Vec2& value);
/// "minX minY maxX maxY".
void ReadValue(const Source& source, Rect& value);
void ReadValue(const Source& source, Color& value);
void ReadValue(const Source& source, Ref<Object>& value);
int ReadEnum(const Source& source, const EnumTable& table);

/// Authored names match in any case.
template <NamedEnum E>
void ReadValue(const Source& source, E& value) {
    value = static_cast<E>(ReadEnum(source, TableOf(value)));
}

/// `T` must be complete where this is used, which is in the `Describe` that declares the field.
template <class T>
void ReadValue(const Source& source, Ref<T>& value) {
    if (source.Text().empty()) {
        value = nullptr;
        return;
    }
    const auto matches = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
    value = dynamic_cast<T*>(&source.FollowToComponent(matches, TypeName<T>()));
}

/// A record is any type with a `Describe`.
template <class T>
requires requires(T& value, Schema& schema) {
    value.Describe(schema);
}
void ReadValue(const Source& source, T& value) {
    source.ReadRecord([&](Schema& schema) { value.Describe(schema); });
}

template <class T>
void ReadValue(const Source& source, std::optional<T>& value) {
    ReadValue(source, value.emplace());
}

template <class T>
void ReadValue(const Source& source, std::vector<T>& values) {
    values.clear();
    for (const Source& item : source.Items()) {
        T value{};
        ReadValue(item, value);
        values.push_back(std::move(value));
    }
}

inline void ReadValue(const Source& source, Event<>& event) {
    for (auto& [owner, call] : source.BindCalls(nullptr)) event.Subscribe(owner, [call = call] { call(nullptr); });
}

template <class T>
void ReadValue(const Source& source, Event<T>& event) {
    for (auto& [owner, call] : source.BindCalls(KeyOf<std::remove_cvref_t<T>>()))
        event.Subscribe(owner, [call = call](T argument) { call(&argument); });
}

template <class T>
T Read(const Source& source) {
    T value{};
    ReadValue(source, value);
    return value;
}

/// Reads a whole XML asset, such as "settings/quality.xml", into a record or a list.
template <class T>
T ReadAsset(std::string_view path) {
    return Read<T>(Source(XmlElement::Load(path)));
}

}  // namespace ww
