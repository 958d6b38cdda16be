#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ww {

/// The names and values of one enumeration, in declared order.
class EnumTable {
public:
    struct Entry {
        std::string_view name;
        int value;
    };

    EnumTable(std::string_view type, std::string_view declaration);

    std::string_view Type() const { return _type; }
    const std::vector<Entry>& Entries() const { return _entries; }
    /// A value without a name gives its number.
    std::string Name(int value) const;
    bool Defines(int value) const;
    /// Reads a name in its exact case, or a decimal number. Blanks around it are allowed.
    std::optional<int> TryParse(std::string_view text) const;
    int Parse(std::string_view text) const;

private:
    std::string_view _type;
    std::vector<Entry> _entries;
};

#define WW_ENUM_WITH(linkage, Name, ...)                            \
    enum class Name { __VA_ARGS__ };                                \
    [[maybe_unused]] linkage const ::ww::EnumTable& TableOf(Name) { \
        static const ::ww::EnumTable table(#Name, #__VA_ARGS__);    \
        return table;                                               \
    }                                                               \
    static_assert(true)

/// Declares a scoped enumeration with a name table: `WW_ENUM(Rank, Common, Rare = 5);`. Values are decimal literals.
#define WW_ENUM(Name, ...) WW_ENUM_WITH(inline, Name, __VA_ARGS__)
/// The same inside a class.
#define WW_MEMBER_ENUM(Name, ...) WW_ENUM_WITH(friend, Name, __VA_ARGS__)

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    TableOf(value);
};

template <NamedEnum E>
std::string ToString(E value) {
    return TableOf(value).Name(static_cast<int>(value));
}

template <NamedEnum E>
bool IsDefined(E value) {
    return TableOf(value).Defines(static_cast<int>(value));
}

template <NamedEnum E>
E ParseEnum(std::string_view text) {
    return static_cast<E>(TableOf(E{}).Parse(text));
}

template <NamedEnum E>
std::optional<E> TryParseEnum(std::string_view text) {
    const auto value = TableOf(E{}).TryParse(text);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// In declared order.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : TableOf(E{}).Entries()) values.push_back(static_cast<E>(entry.value));
    return values;
}

template <NamedEnum E>
int EnumCount() {
    return static_cast<int>(TableOf(E{}).Entries().size());
}

}  // namespace ww
