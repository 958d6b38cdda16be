#pragma once

#include <concepts>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ww {

/// What a placeholder is replaced with: a text, or a number that prints the same in every language.
struct TextValue {
    TextValue(std::string value) : text(std::move(value)) {}
    TextValue(std::string_view value) : text(value) {}
    TextValue(const char* value) : text(value) {}
    TextValue(std::integral auto value) : text(std::to_string(value)) {}
    TextValue(float value);

    std::string text;
};

/// Values for the `{name}` placeholders of a text: `{{"hour", 3}, {"name", nickname}}`.
class TextArguments {
public:
    struct Argument {
        std::string name;
        TextValue value;
    };

    TextArguments() = default;
    TextArguments(std::initializer_list<Argument> arguments) : _arguments(arguments) {}

    void Set(std::string_view name, TextValue value);
    /// Null when there is no such argument.
    const std::string* Find(std::string_view name) const;
    void Clear() { _arguments.clear(); }

    /// A placeholder without an argument stays as it is, and so do braces inside a value.
    std::string Fill(std::string_view pattern) const;

private:
    std::vector<Argument> _arguments;
};

/// The names of the placeholders in a text.
std::set<std::string> Placeholders(std::string_view pattern);

}  // namespace ww
