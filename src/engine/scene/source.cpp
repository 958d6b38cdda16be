/*
 * Turns authored text into typed values, references into objects or components, and event lists
 * into bound calls. A source carries its place, id scope and resolver along with its text, and
 * pieces cut from it keep them, so a bad word in a list is still reported where it was written. A
 * reader that cannot make sense of its text ends in Fail, which does not return. The text is a
 * view, so the XML it came from must outlive the source.
 */
#include "engine/scene/source.h"

#include <cctype>

#include "engine/core/words.h"
#include "engine/scene/component.h"

namespace ww {
namespace {

template <class T>
T Number(const Source& source, std::string_view text) {
    if (const auto number = ExactNumber<T>(Stripped(text))) return *number;
    source.Fail(fmt::format("'{}' is not a {}", text, std::is_integral_v<T> ? "whole number" : "number"));
}

std::vector<float> Numbers(const Source& source) {
    std::vector<float> numbers;
    for (const std::string_view word : Words(source.Text(), " ,")) numbers.push_back(Number<float>(source, word));
    return numbers;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // The characters are taken as unsigned because std::tolower is undefined for a negative char.
    // Texts of different lengths are unequal.
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

Source::Source(const XmlAttribute& attribute, const Resolver* resolver)
    : _text(attribute.text), _place(attribute.place), _scope(attribute.scope), _resolver(resolver) {}

Source::Source(const XmlElement& element, const Resolver* resolver)
    : _place(element.place), _element(&element), _resolver(resolver) {
    // Without a "value" the text stays empty and the scope null; the children are still reachable
    // through the element.
    if (const XmlAttribute* value = element.Find("value")) {
        _text = value->text;
        _scope = value->scope;
    }
}

Source Source::Piece(std::string_view text) const {
    Source piece = *this;
    piece._text = text;
    // A piece is mere text: with the element kept, Items would list the children again and
    // ReadRecord would accept the piece as a record.
    piece._element = nullptr;
    return piece;
}

std::vector<Source> Source::Items() const {
    std::vector<Source> items;
    // Children come before words, and an element with both yields both: two children and the value
    // "a b" make four items.
    if (_element)
        for (const XmlElement& child : _element->children) items.emplace_back(child, _resolver);
    for (const std::string_view word : Words(_text)) items.push_back(Piece(word));
    return items;
}

void Source::ReadRecord(const std::function<void(Schema&)>& describe) const {
    if (!_element) Fail("this field is a record: write it as a child element");
    Schema::Load(*_element, _resolver, describe);
}

Target Source::Follow() const {
    if (!_resolver) Fail("references only work in templates and scenes");
    return _resolver->Resolve(*this);
}

Component& Source::FollowToComponent(bool (*matches)(const Component&), std::string_view type) const {
    const Target target = Follow();
    // A component that was named directly is preferred. If it does not match, the first matching
    // component of the same object is taken.
    if (target.component && matches(*target.component)) return *target.component;
    for (const auto& component : target.object->Components())
        if (matches(*component)) return *component;
    Fail(fmt::format("'{}' has no {}", _text, type));
}

std::vector<std::pair<const Tracked*, Source::BoundCall>> Source::BindCalls(TypeKey eventArgument) const {
    std::vector<std::pair<const Tracked*, BoundCall>> calls;
    for (const std::string_view call : Words(_text, ";")) {
        // Without a target, the handler is one of the event's own object.
        const size_t dot = call.substr(0, call.find('(')).rfind('.');
        // The dot is the last one before the argument: "../lamp.SetFuel(1.5)" splits into the
        // target "../lamp" and the call "SetFuel(1.5)".
        const bool own = dot == std::string_view::npos;
        const Target target = Piece(own ? "." : call.substr(0, dot)).Follow();
        const auto bound = Schema::BindHandler(target, Piece(own ? call : call.substr(dot + 1)), eventArgument);
        calls.emplace_back(bound.component, bound.call);
    }
    return calls;
}

void ReadValue(const Source& source, bool& value) {
    if (source.Text() != "true" && source.Text() != "false")
        source.Fail(fmt::format("'{}' is neither true nor false", source.Text()));
    value = source.Text() == "true";
}

void ReadValue(const Source& source, int& value) {
    value = Number<int>(source, source.Text());
}

void ReadValue(const Source& source, float& value) {
    value = Number<float>(source, source.Text());
}

void ReadValue(const Source& source, double& value) {
    value = Number<double>(source, source.Text());
}

void ReadValue(const Source& source, std::string& value) {
    value = source.Text();
}

void ReadValue(const Source& source, Vec2& value) {
    const auto numbers = Numbers(source);
    if (numbers.empty() || numbers.size() > 2) source.Fail(fmt::format("'{}' is not a vector", source.Text()));
    // With one number, front and back are the same element: "3" gives (3, 3).
    value = {numbers.front(), numbers.back()};
}

void ReadValue(const Source& source, Rect& value) {
    const auto numbers = Numbers(source);
    if (numbers.size() != 4) source.Fail(fmt::format("'{}' is not four numbers", source.Text()));
    value = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

void ReadValue(const Source& source, Color& value) {
    const auto color = Color::Parse(source.Text());
    if (!color) source.Fail(fmt::format("'{}' is not a colour", source.Text()));
    value = *color;
}

void ReadValue(const Source& source, Ref<Object>& value) {
    // Empty text clears the reference without following it, so it needs no resolver.
    value = source.Text().empty() ? nullptr : source.Follow().object;
}

int ReadEnum(const Source& source, const EnumTable& table) {
    if (const auto value = table.TryParse(source.Text())) return *value;
    // The exact spelling was tried first, so names that differ only in case stay distinct.
    for (const auto& entry : table.Entries())
        if (SameIgnoringCase(entry.name, source.Text())) return entry.value;
    source.Fail(fmt::format("'{}' is not a {}", source.Text(), table.Type()));
}

}  // namespace ww
