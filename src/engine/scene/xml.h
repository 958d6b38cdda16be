#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ww {

/// A line of an asset file, for error messages.
struct Place {
    std::string_view file;
    int line = 0;

    std::string ToString() const;
    [[noreturn]] void Fail(std::string_view message) const;
};

/// The ids that an attribute can refer to; see `Blueprint`.
struct IdScope;

struct XmlAttribute {
    std::string name;
    std::string text;
    Place place;
    const IdScope* scope = nullptr;
};

/// A parsed element that remembers where it was written.
struct XmlElement {
    /// The root element of an asset, read once per run. Malformed XML is an error with file and line.
    static const XmlElement& Load(std::string_view path);
    static bool IsLoaded(std::string_view path);

    const XmlAttribute* Find(std::string_view name) const;
    /// Empty when the attribute is absent.
    std::string_view Text(std::string_view name) const;
    /// An error when the attribute is absent.
    const XmlAttribute& Require(std::string_view name) const;

    std::string tag;
    Place place;
    std::vector<XmlAttribute> attributes;
    std::vector<XmlElement> children;
};

}  // namespace ww
