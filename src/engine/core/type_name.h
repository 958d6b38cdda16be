#pragma once

#include <string_view>

namespace ww {

/// The name of a type without its namespaces. Works for types that are only declared.
template <class T>
constexpr std::string_view TypeName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("T = ") + 4);
    name = name.substr(0, name.find_first_of(";]"));
    const size_t scope = name.substr(0, name.find('<')).rfind("::");
    return scope == std::string_view::npos ? name : name.substr(scope + 2);
}

/// Tells types apart, also those that are only declared. Good for lookup; its order differs from run to run.
using TypeKey = const void*;

template <class T>
TypeKey KeyOf() {
    static char key;
    return &key;
}

}  // namespace ww
