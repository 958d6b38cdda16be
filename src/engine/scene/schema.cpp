/*
 * Lets one `Describe` method serve several purposes, chosen by the mode of the `Schema` passed to
 * it: loading fields from XML, finding an accessor by name, or finding a handler by name. Loading
 * claims attributes and children one by one and rejects what is left over. `BindHandler` builds on
 * the handler search to turn text into a call.
 */
#include "engine/scene/schema.h"

#include "engine/scene/component.h"

namespace ww {

void Schema::Load(const XmlElement& element, const Resolver* resolver, const std::function<void(Schema&)>& describe) {
    Schema schema(Mode::Load);
    schema._element = &element;
    schema._resolver = resolver;
    // One flag for each attribute, then one for each child; `Take` and the check below must count
    // in this same order. With two attributes, the first child has flag 2.
    schema._taken.resize(element.attributes.size() + element.children.size());
    describe(schema);

    const auto unknown = [&](const Place& place, std::string_view name) {
        place.Fail(fmt::format("<{}> has no field '{}'", element.tag, name));
    };
    size_t index = 0;
    for (const XmlAttribute& attribute : element.attributes)
        if (!schema._taken[index++]) unknown(attribute.place, attribute.name);
    for (const XmlElement& child : element.children)
        if (!schema._taken[index++]) unknown(child.place, child.tag);
}

// Each call claims the first unclaimed match, attributes before children. A name given twice but
// declared once therefore leaves one over, which `Load` reports as unknown.
std::optional<Source> Schema::Take(std::string_view name, bool required) {
    if (_mode != Mode::Load) return std::nullopt;
    // The single `=` is intended: it claims the entry and yields true. Callers test it last, so
    // only a full match is claimed.
    const auto take = [&](size_t index) { return !_taken[index] && (_taken[index] = true); };

    size_t index = 0;
    for (const XmlAttribute& attribute : _element->attributes) {
        // An empty attribute does not satisfy a required field; the search goes on to the children
        // and then fails.
        if (attribute.name == name && !(required && attribute.text.empty()) && take(index))
            return Source(attribute, _resolver);
        ++index;
    }
    for (const XmlElement& child : _element->children) {
        if (child.tag == name && take(index)) return Source(child, _resolver);
        ++index;
    }
    if (required) _element->place.Fail(fmt::format("<{}> needs '{}'", _element->tag, name));
    return std::nullopt;
}

void Schema::Declare(std::string_view name, bool required, void* field, void (*read)(const Source&, void*),
                     const Accessor& keyed) {
    // When the element lacks an optional field, nothing is written and the field keeps the value
    // it had.
    if (const auto source = Take(name, required))
        read(*source, field);
    else if (keyed && Seeks(Mode::Accessor, name))
        _accessor = keyed;
}

void Schema::DescribeComponent(Schema& schema, Component& component) {
    // Declared here, so components need not describe it themselves.
    schema.Property<&Component::Enabled, &Component::SetEnabled>("enabled", &component);
    component.Describe(schema);
}

// Runs the whole description just to pick out one name; the accessor stays empty if nothing
// matches.
Accessor Schema::FindAccessor(Component& component, std::string_view name) {
    Schema schema(Mode::Accessor, name);
    DescribeComponent(schema, component);
    return std::move(schema._accessor);
}

Accessor Schema::FindAccessor(Object& object, std::string_view name) {
    Schema schema(Mode::Accessor, name);
    object.Describe(schema);
    return std::move(schema._accessor);
}

Schema::FoundHandler Schema::FindHandler(Component& component, std::string_view name) {
    Schema schema(Mode::Handler, name);
    component.Describe(schema);
    return std::move(schema._handler);
}

bool Schema::HasHandler(Component& component, std::string_view name) {
    return FindHandler(component, name).call != nullptr;
}

// Accepts "Name" or "Name(argument)". The target's own component is asked first, then the object's
// components in order, and the first with such a handler wins.
Schema::BoundHandler Schema::BindHandler(Target target, const Source& call, TypeKey eventArgument) {
    const std::string_view text = call.Text();
    const size_t open = text.find('(');
    const std::string_view name = text.substr(0, open);

    Component* component = target.component;
    FoundHandler handler = component ? FindHandler(*component, name) : FoundHandler();
    const auto& components = target.object->Components();
    for (size_t i = 0; !handler.call && i < components.size(); ++i) {
        component = components[i].get();
        handler = FindHandler(*component, name);
    }
    if (!handler.call) call.Fail(fmt::format("'{}' has no handler '{}'", target.object->name, name));

    if (open == std::string_view::npos) {
        // Without brackets the handler receives the event's own argument through an untyped
        // pointer, so the types must match exactly.
        if (handler.argument && handler.argument != eventArgument)
            call.Fail(fmt::format("'{}' needs an argument", name));
        return {component, std::move(handler.call)};
    }
    if (!handler.argument) call.Fail(fmt::format("'{}' takes no argument", name));
    if (!text.ends_with(')')) call.Fail(fmt::format("'{}' lacks its closing bracket", text));
    // For "Open(3)" the bracket is at 4 and the size is 7, so one character from 5 is parsed: "3".
    // Parsing now makes a bad argument fail at binding, not when the event fires.
    const auto argument = handler.parse(call.Piece(text.substr(open + 1, text.size() - open - 2)));
    // The closure keeps the parsed argument alive for later calls and ignores what the event
    // passes.
    return {component, [argument, method = std::move(handler.call)](const void*) { method(argument.get()); }};
}

}  // namespace ww
