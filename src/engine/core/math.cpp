/*
 * Reads colours from text, and inverts affine maps and finds the bounds of mapped rectangles.
 */
#include "engine/core/math.h"

#include <array>
#include <charconv>
#include <utility>

namespace ww {

std::optional<Color> Color::Parse(std::string_view text) {
    static constexpr std::pair<std::string_view, Color> kNames[] = {
        {"white", kWhite},        {"black", kBlack},       {"clear", kClear},         {"red", Hex(0xff0000)},
        {"green", Hex(0x008000)}, {"blue", Hex(0x0000ff)}, {"yellow", Hex(0xffff00)}, {"grey", Hex(0x808080)}};
    for (const auto& [name, color] : kNames)
        if (name == text) return color;

    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

    const size_t digits = text.size() > 4 ? 2 : 1;
    // Alpha stays 1 when the text has only three channels.
    std::array<float, 4> channels{1, 1, 1, 1};
    for (size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        // The parse stops at the first character that is not a hex digit, so an early stop means
        // bad text.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        // One digit over 15 equals that digit doubled over 255: "8" gives 8/15, the same as
        // 0x88/255.
        channels[i] = value / (digits == 2 ? 255.f : 15.f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Affine Affine::Inverse() const {
    const float determinant = x.x * y.y - y.x * x.y;
    if (std::abs(determinant) < 1e-20f) return {.origin = -origin};
    Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant};
    // Needs the finished axes: undoing the map takes the old origin to zero.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // Absolute values add up what both axes contribute to each side. A 4 by 2 rectangle turned by
    // 90 degrees has axes (0, 1) and (-1, 0), so it becomes 2 wide and 4 high.
    return Rect::Around(Point(rect.Centre()), {std::abs(x.x * size.x) + std::abs(y.x * size.y),
                                               std::abs(x.y * size.x) + std::abs(y.y * size.y)});
}

}  // namespace ww
