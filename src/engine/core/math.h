#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <string_view>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace ww {

/// x points right and y up. Always give it an initialiser: `Vec2 v{}`.
using Vec2 = glm::vec2;

inline constexpr Vec2 kUp{0, 1};
inline constexpr Vec2 kRight{1, 0};
inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// Not clamped: `t` outside 0..1 extrapolates.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Cuts toward zero and saturates; not-a-number gives 0.
constexpr int ToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return value != value ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

inline int FloorToInt(double value) {
    return ToInt(std::floor(value));
}

inline int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

/// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}

inline float SqrLength(Vec2 v) {
    return v.x * v.x + v.y * v.y;
}

inline float Length(Vec2 v) {
    return std::sqrt(SqrLength(v));
}

inline float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}

/// A vector too short to have a direction gives zero.
inline Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vec2{};
}

/// Turns counter-clockwise.
inline Vec2 Rotated(Vec2 v, float degrees) {
    const float sin = std::sin(degrees * kDegToRad);
    const float cos = std::cos(degrees * kDegToRad);
    return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

/// The up vector turned counter-clockwise.
inline Vec2 Direction(float degrees) {
    return Rotated(kUp, degrees);
}

/// The rotation, in -180..180, that points the up vector along `direction`; 0 for the zero vector.
inline float Heading(Vec2 direction) {
    return direction == Vec2{} ? 0 : std::atan2(-direction.x, direction.y) * kRadToDeg;
}

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance) {
    const float distance = Distance(from, to);
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) / distance * maxDistance;
}

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(unsigned rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    /// Reads "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a basic colour name.
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

struct Rect {
    Vec2 min{}, max{};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// A map of the plane, given by where it takes the two unit vectors and the origin.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin{};

    static Affine Of(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 right = degrees == 0 ? kRight : Rotated(kRight, degrees);
        return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
    }

    Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }

    /// A map that flattens the plane has no inverse; only its shift is undone then.
    Affine Inverse() const;
    /// The smallest upright rectangle that holds the mapped one.
    Rect Bounds(const Rect& rect) const;
};

}  // namespace ww
