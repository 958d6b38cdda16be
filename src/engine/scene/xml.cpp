/*
 * Reads asset XML into trees that own their strings and know the file and line of each element and
 * attribute. Load parses a path once per run and hands out the cached root; errors about the
 * content go through Place::Fail, which puts the file and line in front. Places view the path held
 * as the cache's key, so an entry must stay where it is for as long as they are used.
 */
#include "engine/scene/xml.h"

#include <algorithm>
#include <map>

#include <pugixml.hpp>

#include "engine/core/assets.h"
#include "engine/core/error.h"
#include "engine/core/per_run.h"

namespace ww {
namespace {

struct Documents {
    // A std::map, because its nodes do not move when others are added.
    std::map<std::string, XmlElement, std::less<>> byPath;
};

class Parser {
public:
    Parser(std::string_view file, std::string text) : _file(file), _text(std::move(text)) {
        // Recorded before parsing, which overwrites parts of the buffer.
        for (size_t i = 0; i < _text.size(); ++i)
            if (_text[i] == '\n') _lineEnds.push_back(static_cast<ptrdiff_t>(i));
    }

    XmlElement Parse() {
        // Parsed in place, so that a name's address tells its line.
        pugi::xml_document document;
        // UTF-8 is named so that pugixml works in this buffer and does not convert into another,
        // where the names would lie outside _text.
        const auto result =
            document.load_buffer_inplace(_text.data(), _text.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!result) At(result.offset).Fail(result.description());
        return Convert(document.document_element());
    }

private:
    Place At(ptrdiff_t offset) const {
        return {_file, static_cast<int>(std::ranges::lower_bound(_lineEnds, offset) - _lineEnds.begin()) + 1};
    }

    XmlElement Convert(pugi::xml_node node) const {
        XmlElement element{node.name(), At(node.name() - _text.data())};
        for (const pugi::xml_attribute attribute : node.attributes()) {
            const Place place = At(attribute.name() - _text.data());
            if (element.Find(attribute.name())) place.Fail(fmt::format("'{}' is given twice", attribute.name()));
            element.attributes.push_back({attribute.name(), attribute.value(), place});
        }
        for (const pugi::xml_node child : node.children()) {
            // The default options already drop comments and text made of blanks alone, so what is
            // refused here is real text or CDATA.
            if (child.type() != pugi::node_element) element.place.Fail("stray text inside this element");
            element.children.push_back(Convert(child));
        }
        return element;
    }

    std::string_view _file;
    std::string _text;
    std::vector<ptrdiff_t> _lineEnds;
};

}  // namespace

std::string Place::ToString() const {
    return fmt::format("{}:{}", file, line);
}

void Place::Fail(std::string_view message) const {
    ww::Fail("{}: {}", ToString(), message);
}

const XmlElement& XmlElement::Load(std::string_view path) {
    auto& documents = PerRun<Documents>().byPath;
    auto document = documents.find(path);
    if (document == documents.end()) document = documents.emplace(path, XmlElement()).first;
    // The key is what the places refer to. An entry stays empty until its file has parsed.
    if (document->second.tag.empty()) document->second = Parser(document->first, Assets::Read(path)).Parse();
    return document->second;
}

// A Load that threw leaves an entry with an empty tag, so finding the path is not enough.
bool XmlElement::IsLoaded(std::string_view path) {
    const auto& documents = PerRun<Documents>().byPath;
    const auto document = documents.find(path);
    return document != documents.end() && !document->second.tag.empty();
}

const XmlAttribute* XmlElement::Find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &XmlAttribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

// An attribute written as "" also gives an empty view; only Find tells it from an absent one.
std::string_view XmlElement::Text(std::string_view name) const {
    const XmlAttribute* attribute = Find(name);
    return attribute ? std::string_view(attribute->text) : std::string_view();
}

const XmlAttribute& XmlElement::Require(std::string_view name) const {
    if (const XmlAttribute* attribute = Find(name)) return *attribute;
    place.Fail(fmt::format("<{}> needs '{}'", tag, name));
}

}  // namespace ww
