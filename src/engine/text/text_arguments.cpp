/*
 * Fills `{name}` placeholders with values. Fill and Placeholders walk a pattern in the same way,
 * with FirstPlaceholder to find the next name and After to step past it, so they agree on what
 * counts as a placeholder.
 */
#include "engine/text/text_arguments.h"

#include <algorithm>
#include <optional>

#include "engine/text/number_text.h"

namespace ww {
namespace {

/// The name inside the first pair of braces that holds no other brace. It points into `text`.
std::optional<std::string_view> FirstPlaceholder(std::string_view text) {
    // Without a "{" the inner search gives npos, and so does the outer one.
    const size_t close = text.find('}', text.find('{'));
    if (close == std::string_view::npos) return std::nullopt;
    // Goes back to the nearest "{", so "{a {b}" yields "b".
    const size_t start = text.rfind('{', close) + 1;
    return text.substr(start, close - start);
}

// `placeholder` must be a view into `text`; the 1 skips its closing brace.
std::string_view After(std::string_view text, std::string_view placeholder) {
    return text.substr(placeholder.end() + 1 - text.begin());
}

}  // namespace

TextValue::TextValue(float value) : text(FloatText(value)) {}

void TextArguments::Set(std::string_view name, TextValue value) {
    const auto found = std::ranges::find(_arguments, name, &Argument::name);
    if (found != _arguments.end())
        found->value = std::move(value);
    else
        _arguments.push_back({std::string(name), std::move(value)});
}

const std::string* TextArguments::Find(std::string_view name) const {
    const auto found = std::ranges::find(_arguments, name, &Argument::name);
    return found == _arguments.end() ? nullptr : &found->value.text;
}

std::string TextArguments::Fill(std::string_view pattern) const {
    std::string text;
    while (const auto name = FirstPlaceholder(pattern)) {
        const std::string_view rest = After(pattern, *name);
        // Copies up to the "{" and adds the value.
        if (const std::string* value = Find(*name))
            text.append(pattern.begin(), name->begin() - 1).append(*value);
        else
            text.append(pattern.begin(), rest.begin());
        // Goes on behind the placeholder in the pattern, so inserted values are not searched:
        // "{x}" as a value stays "{x}".
        pattern = rest;
    }
    return text.append(pattern);
}

std::set<std::string> Placeholders(std::string_view pattern) {
    std::set<std::string> names;
    while (const auto name = FirstPlaceholder(pattern)) {
        names.emplace(*name);
        pattern = After(pattern, *name);
    }
    return names;
}

}  // namespace ww
