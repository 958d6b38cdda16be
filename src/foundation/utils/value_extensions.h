/*
 * Stateless helpers for enums, integers, texts, vectors and colours, all static, so nothing has to
 * be set up before a call. Values come in by copy or as a view and the result is returned, which
 * leaves the caller's own value unchanged. The colour codes all derive from one eight-digit form,
 * and the vector steps in x and y share one addition.
 */
#pragma once

#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/core/enum.h"
#include "engine/core/math.h"

// Small operations on plain values.
namespace ww {

struct EnumExtensions {
    template <class Enum>
    static int IntValue(Enum value) {
        return static_cast<int>(value);
    }

    template <NamedEnum Enum>
    static int GetCount() {
        return EnumCount<Enum>();
    }
};

struct IntExtensions {
    // Comparing with 0 also works below zero, where the remainder of an odd number is -1, not 1.
    static bool IsEvenNumber(int number) { return number % 2 == 0; }
    /// Draws only for a probability strictly between 0 and 1.
    static bool GetValueWithProbability(float probability);
};

/// Positions count characters, not bytes.
struct StringExtensions {
    /// Throws when `index` is outside the text; `length` may reach past its end.
    static std::string ReplaceAt(std::string_view text, int index, int length, std::string_view replacement);
    /// Tabs and line breaks stay.
    static std::string RemoveAllSpace(std::string_view text);
    /// Both throw for an empty text.
    static std::string GetForefrontToLower(std::string_view text);
    static std::string GetForefrontToUpper(std::string_view text);
    static std::string SetMarkUpColor(std::string_view text, Color color);
};

struct VectorExtensions {
    static Vec2 WithX(Vec2 v, float x) { return {x, v.y}; }
    static Vec2 WithY(Vec2 v, float y) { return {v.x, y}; }
    static Vec2 WithMulX(Vec2 v, float factor) { return {v.x * factor, v.y}; }
    static Vec2 WithMulY(Vec2 v, float factor) { return {v.x, v.y * factor}; }
    static Vec2 WithMulXY(Vec2 v, float factor) { return v * factor; }
    static Vec2 WithIncX(Vec2 v, float step) { return {v.x + step, v.y}; }
    static Vec2 WithIncY(Vec2 v, float step) { return {v.x, v.y + step}; }

    // The step goes through `WithIncXY`, which widens it with a z of 0, so z is unchanged.
    static glm::vec3 WithIncX(glm::vec3 v, float step) { return WithIncXY(v, {step, 0}); }
    static glm::vec3 WithIncY(glm::vec3 v, float step) { return WithIncXY(v, {0, step}); }
    static glm::vec3 WithIncZ(glm::vec3 v, float step) { return {v.x, v.y, v.z + step}; }
    static glm::vec3 WithIncXY(glm::vec3 v, Vec2 step) { return v + glm::vec3(step, 0); }
    // glm adds a scalar to each component: (1, 2, 3) with a step of 2 gives (3, 4, 5).
    static glm::vec3 WithIncXYZ(glm::vec3 v, float step) { return v + step; }
};

struct ColorExtensions {
    /// "#RRGGBBAA".
    static std::string ToHtmlString(Color color) { return '#' + ToHtmlCodeRGBA(color); }
    // Alpha is the last pair of digits, so cutting after six drops it: "FF000080" becomes
    // "FF0000". Unlike `ToHtmlString`, the code has no leading '#'.
    static std::string ToHtmlCodeRGB(Color color) { return ToHtmlCodeRGBA(color).substr(0, 6); }
    static std::string ToHtmlCodeRGBA(Color color);
    /// A text that is no colour gives transparent black.
    static Color ToColor(std::string_view htmlColorCode) { return Color::Parse(htmlColorCode).value_or(kClear); }

    static Color Opaque(Color color) { return color.WithAlpha(1); }
    // The alpha is put back after the subtraction, so a half-transparent colour stays
    // half-transparent: (0.2, 0.5, 1) with alpha 0.4 becomes (0.8, 0.5, 0) with alpha 0.4.
    static Color Invert(Color color) { return (kWhite - color).WithAlpha(color.a); }
    static Color SetAlpha(Color color, float alpha) { return color.WithAlpha(alpha); }
};

using GameEnumExtensions = EnumExtensions;
using GameIntExtensions = IntExtensions;
using UtilsStringExtensions = StringExtensions;
using GameVectorExtensions = VectorExtensions;

}  // namespace ww
