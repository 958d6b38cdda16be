/*
 * Turns a folder of SVG files into a sorted list of sprites. ReadDrawings loads the shared style
 * sheet and hands it to an SvgFile for each matching file; the constructor parses the file, checks
 * it and indexes its ids, and AppendDrawings then cuts the sprites out. A cut copies the sprite's
 * element into a document of its own, together with the elements it refers to. A fault ends the
 * work on its file but not on the others, and the messages are thrown together at the end.
 */
#include "atlas/drawing.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include <pugixml.hpp>

#include "atlas/support.h"
#include "engine/core/words.h"
#include "engine/render/atlas_format.h"

namespace fs = std::filesystem;

namespace ww::atlas {
namespace {

constexpr float kDefaultDensity = 1.25f;
// The longest side that still leaves the padding free on both sides of a page.
constexpr float kLargestSide = kPageSize - 2 * kPadding;

// Visits the node before its descendants, in document order. Text and comments are skipped, so the
// visitor sees elements only.
template <class Visit>
void ForEachElement(pugi::xml_node node, const Visit& visit) {
    if (node.type() != pugi::node_element) return;
    visit(node);
    for (const auto child : node.children()) ForEachElement(child, visit);
}

/// The ids that an attribute points to, as `href="#id"` or as `url(#id)`.
std::vector<std::string> References(pugi::xml_attribute attribute) {
    const std::string_view value = attribute.value();
    if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#'))
        return {std::string(value.substr(1))};
    std::vector<std::string> ids;
    constexpr std::string_view kOpening = "url(#";
    // One value may hold several references, so the search goes on behind each opening: `url(#a)
    // url(#b)` yields a and b.
    for (size_t at = value.find(kOpening); at != value.npos; at = value.find(kOpening, at)) {
        at += kOpening.size();
        ids.emplace_back(value.substr(at, value.find(')', at) - at));
    }
    return ids;
}

// One parsed file. The nodes in `_root` and `_byId` are handles into `_document`, so they are
// valid only as long as this object; a Drawing leaves with plain text instead.
class SvgFile {
public:
    SvgFile(const fs::path& path, const std::string& style) : _path(path), _text(ReadFile(path)), _style(style) {
        if (const auto parsed = _document.load_string(_text.c_str()); !parsed)
            Abort("{}: {}", Where(parsed.offset), parsed.description());
        _root = _document.child("svg");
        if (!_root) Abort("{}: the root must be <svg>", Where(0));
        ForEachElement(_root, [this](pugi::xml_node node) {
            const std::string_view tag = node.name();
            if (tag == "text") Abort("{}: <text> depends on the machine's fonts; draw the letters", Where(node));
            // The file's own rules go behind the shared ones, so at equal specificity they win.
            if (tag == "style") _style += node.text().get();
            // emplace keeps the first element when an id occurs twice.
            if (const auto id = node.attribute("id")) _byId.emplace(id.value(), node);
        });
    }

    void AppendDrawings(const std::string& name, std::vector<Drawing>& drawings) const {
        const size_t before = drawings.size();
        // Direct <svg> children with an id become sprites named "file/id". Without any, the whole
        // file is one sprite that bears the file's name.
        for (const auto child : _root.children("svg"))
            if (const auto id = child.attribute("id")) drawings.push_back(Cut(child, name + "/" + id.value()));
        if (drawings.size() == before) drawings.push_back(Cut(_root, name));
    }

private:
    std::string Where(ptrdiff_t offset) const {
        const auto end = _text.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(_text));
        return fmt::format("{}:{}", _path.string(), 1 + std::count(_text.begin(), end, '\n'));
    }
    std::string Where(pugi::xml_node node) const { return Where(node.offset_debug()); }

    template <size_t Count>
    std::array<float, Count> Numbers(pugi::xml_node node, const char* name) const {
        const auto words = Words(node.attribute(name).value(), " ,\t\n");
        std::array<float, Count> numbers{};
        for (size_t i = 0; i < Count; ++i) {
            // A wrong count of words leaves every number empty, so it ends in the same message as
            // a malformed number. Infinities and NaN are refused too; a NaN would slip through
            // comparisons such as `value <= 0` further on.
            const auto number = words.size() == Count ? ExactNumber<float>(words[i]) : std::nullopt;
            if (!number || !std::isfinite(*number)) Abort("{}: {} needs {} number(s)", Where(node), name, Count);
            numbers[i] = *number;
        }
        return numbers;
    }

    float Positive(pugi::xml_node node, const char* name, float fallback) const {
        const float value = node.attribute(name) ? Numbers<1>(node, name)[0] : fallback;
        if (value <= 0) Abort("{}: {} must be above 0", Where(node), name);
        return value;
    }

    /// A sprite takes these from the root unless it has its own.
    float Inherited(pugi::xml_node node, const char* name, float fallback) const {
        // The root's value is worked out first as the fallback, so a bad one is reported even when
        // the sprite has its own.
        return Positive(node, name, Positive(_root, name, fallback));
    }

    Drawing Cut(pugi::xml_node node, std::string name) const {
        if (name.find_first_of(kBlanks) != name.npos) Abort("{}: a sprite's name may hold no blank", Where(node));
        const auto [left, top, boxWidth, boxHeight] = Numbers<4>(node, "viewBox");
        if (boxWidth <= 0 || boxHeight <= 0) Abort("{}: the viewBox is empty", Where(node));

        // The viewBox's origin is the pivot, stored as a fraction of the box from its left and
        // bottom edges. With the viewBox "-50 -80 100 100", pivotX is 50 / 100 = 0.5 and pivotY is
        // (-80 + 100) / 100 = 0.2. Width and height default to the box but may differ from it.
        Drawing drawing{.name = std::move(name),
                        .origin = Where(node),
                        .svg = StandAlone(node),
                        .width = Positive(node, "width", boxWidth),
                        .height = Positive(node, "height", boxHeight),
                        .pivotX = -left / boxWidth,
                        .pivotY = (top + boxHeight) / boxHeight,
                        .scale = Inherited(node, "data-scale", 1)};
        if (node.attribute("data-border")) drawing.border = Numbers<4>(node, "data-border");
        const auto& border = drawing.border;
        // The border is in the units of width and height, not in those of the viewBox. Opposite
        // edges may meet but not overlap.
        if (std::ranges::min(border) < 0 || border[0] + border[2] > drawing.width ||
            border[1] + border[3] > drawing.height)
            Abort("{}: the border does not fit the sprite", drawing.origin);

        // Lowers the density of a large sprite until its longer side fits a page. Place relies on
        // this: a sprite too large for an empty page would never be packed.
        drawing.density = std::min(Inherited(node, "data-density", kDefaultDensity),
                                   kLargestSide / std::max(drawing.width, drawing.height));
        return drawing;
    }

    // Builds the text that is rendered and also hashed for the raster's cache name, so whatever
    // goes in here decides when a sprite is rasterised anew.
    std::string StandAlone(pugi::xml_node node) const {
        pugi::xml_document document;
        auto svg = document.append_copy(node);
        // Presentation attributes and namespace declarations on the root would be lost with it, so
        // the copy takes over those that it does not set itself.
        for (const auto attribute : _root.attributes())
            if (!svg.attribute(attribute.name())) svg.append_copy(attribute);
        // Position and size are dropped because the caller of Render chooses the rectangle. With
        // "none" as the aspect ratio, the viewBox is stretched to fill it exactly.
        for (const char* name : {"x", "y", "width", "height", "xmlns", "preserveAspectRatio"})
            svg.remove_attribute(name);
        svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
        svg.append_attribute("preserveAspectRatio") = "none";

        std::set<std::string> present;
        // Walks the original node, not the copy, so that a fault can still be traced to a line of
        // the file.
        Borrow(node, svg.prepend_child("defs"), present);
        svg.prepend_child("style").text() = _style.c_str();

        std::ostringstream text;
        document.save(text, "", pugi::format_raw);
        return std::move(text).str();
    }

    /// Copies into `defs` whatever `user` points to elsewhere in the file.
    void Borrow(pugi::xml_node user, pugi::xml_node defs, std::set<std::string>& present) const {
        // The ids inside `user` are noted before its references are followed. Something that comes
        // along with its parent is therefore not copied twice, and elements that refer to each
        // other in a circle end the recursion.
        ForEachElement(user, [&](pugi::xml_node node) { present.insert(node.attribute("id").value()); });
        ForEachElement(user, [&](pugi::xml_node node) {
            for (const auto attribute : node.attributes()) {
                for (const std::string& id : References(attribute)) {
                    if (present.contains(id)) continue;
                    const auto found = _byId.find(id);
                    if (found == _byId.end()) Abort("{}: nothing has the id \"{}\"", Where(node), id);
                    defs.append_copy(found->second);
                    // A borrowed element may need others in turn: a shape's gradient can take its
                    // stops from a second gradient.
                    Borrow(found->second, defs, present);
                }
            }
        });
    }

    fs::path _path;
    std::string _text, _style;
    pugi::xml_document _document;
    pugi::xml_node _root;
    std::map<std::string, pugi::xml_node> _byId;
};

}  // namespace

std::vector<Drawing> ReadDrawings(const fs::path& folder, const std::string& prefix) {
    const std::string style = ReadFile(folder / "style.css");
    std::vector<Drawing> drawings;
    std::string faults;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder).replace_extension().generic_string();
        // The second test lets in files that may hold a match deeper down: for the prefix
        // "ui/button/red", the file "ui/button.svg" could contain a sprite with the id "red".
        if (entry.path().extension() != ".svg" || !(name.starts_with(prefix) || prefix.starts_with(name))) continue;
        try {
            SvgFile(entry.path(), style).AppendDrawings(name, drawings);
        } catch (const std::exception& fault) {
            faults += fmt::format("{}\n", fault.what());
        }
    }

    // Files let in by that second test can also bring sprites that do not match; these go before
    // the check for duplicates.
    std::erase_if(drawings, [&](const Drawing& drawing) { return !drawing.name.starts_with(prefix); });
    std::ranges::sort(drawings, {}, &Drawing::name);
    // Equal names are neighbours after the sort. They arise when "a.svg" holds a sprite with the
    // id "b" and a file "a/b.svg" exists as well.
    for (size_t i = 1; i < drawings.size(); ++i)
        if (drawings[i].name == drawings[i - 1].name)
            faults += fmt::format("{}: \"{}\" is also drawn at {}\n", drawings[i].origin, drawings[i].name,
                                  drawings[i - 1].origin);
    if (!faults.empty()) Abort("{}", Stripped(faults));
    return drawings;
}

}  // namespace ww::atlas
