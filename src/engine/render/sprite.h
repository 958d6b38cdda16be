#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace ww {

class Source;

/// The nominal units of a sprite's size that make one world unit, before its own scale.
inline constexpr float kNominalPerWorldUnit = 100;

/// The margins of a nine-slice sprite that do not stretch, in nominal units.
struct SpriteBorder {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const SpriteBorder&) const = default;
};

/// What the atlas build recorded about one drawing.
struct SpriteData {
    std::string name;
    int page = 0;
    /// Texture coordinates: `min` belongs to the drawing's lower left corner, `max` to its upper right.
    Rect uv;
    Vec2 size{}, pivot{};
    SpriteBorder border;
    Rect worldRect;
};

/// A handle to a drawing in the atlas; may be empty. It is one pointer, and stays valid for the whole process.
class Sprite {
public:
    Sprite() = default;
    Sprite(std::nullptr_t) {}

    /// Throws when there is no such sprite.
    static Sprite Get(std::string_view name);
    /// Empty when there is no such sprite.
    static Sprite Find(std::string_view name);
    /// All sprites whose name starts with `prefix`, sorted by name.
    static std::vector<Sprite> All(std::string_view prefix = {});
    static int PageCount();

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// Throws when empty, as do all that follow.
    const SpriteData& Data() const {
        if (!_data) FailEmpty();
        return *_data;
    }
    /// The full name: "icons/coin".
    const std::string& Name() const { return Data().name; }
    /// The nominal size: canvas units in the UI.
    Vec2 Size() const { return Data().size; }
    /// As a fraction of the size, from the lower left corner.
    Vec2 Pivot() const { return Data().pivot; }
    const SpriteBorder& Border() const { return Data().border; }
    bool HasBorder() const { return Border() != SpriteBorder{}; }
    /// What the drawing covers around its pivot, in world units.
    const Rect& WorldRect() const { return Data().worldRect; }
    Vec2 WorldSize() const { return WorldRect().Size(); }

private:
    explicit Sprite(const SpriteData* data) : _data(data) {}
    [[noreturn]] static void FailEmpty();

    const SpriteData* _data = nullptr;
};

/// A sprite's name; an empty text gives the empty sprite.
void ReadValue(const Source& source, Sprite& sprite);

}  // namespace ww
