/*
 * Loads the atlas index once and looks sprites up in it by name. Each line becomes one
 * `SpriteData`, and a `Sprite` is made from the address of its entry. The lookups start from
 * `FirstFrom`, which bisects, so the index must be in order of name.
 */
#include "engine/render/sprite.h"

#include <algorithm>

#include "engine/core/assets.h"
#include "engine/core/error.h"
#include "engine/core/words.h"
#include "engine/render/atlas_format.h"
#include "engine/scene/source.h"

namespace ww {
namespace {

SpriteData ParseEntry(std::string_view line) {
    const auto words = Words(line);
    size_t next = 1;
    const auto number = [&] {
        const auto value = next < words.size() ? ExactNumber<float>(words[next++]) : std::nullopt;
        if (!value) Fail("{}: damaged entry \"{}\"", atlas::kIndexFile, line);
        return *value;
    };
    // Braces fix the order of the two reads, x before y; as arguments in parentheses they could
    // run either way round.
    const auto pair = [&] { return Vec2{number(), number()}; };

    SpriteData sprite{.name = std::string(words.at(0)), .page = ToInt(number())};
    const Vec2 corner = pair() / float{atlas::kPageSize};
    const Vec2 extent = pair() / float{atlas::kPageSize};
    // The second coordinate runs down the page while a sprite's y runs up, so the lower corner
    // takes the larger one: corner y 0.5 and height 0.125 give 0.625 to 0.5.
    sprite.uv = {{corner.x, corner.y + extent.y}, {corner.x + extent.x, corner.y}};
    sprite.size = pair();
    sprite.pivot = pair();
    const Vec2 worldSize = sprite.size * number() / kNominalPerWorldUnit;
    // A pivot of (0.5, 0) and a world size of 2 by 1 give a box from (-1, 0) to (1, 1).
    sprite.worldRect = {-sprite.pivot * worldSize, (1.f - sprite.pivot) * worldSize};
    sprite.border = {number(), number(), number(), number()};
    return sprite;
}

/// Never changes, so one copy serves every run of the process.
const std::vector<SpriteData>& Index() {
    static const std::vector<SpriteData> index = [] {
        std::vector<SpriteData> sprites;
        const std::string text = Assets::Read(atlas::kIndexFile);
        for (const auto line : Words(text, "\n")) sprites.push_back(ParseEntry(line));
        return sprites;
    }();
    return index;
}

auto FirstFrom(std::string_view name) {
    return std::ranges::lower_bound(Index(), name, {}, [](const SpriteData& s) { return std::string_view(s.name); });
}

}  // namespace

Sprite Sprite::Find(std::string_view name) {
    const auto found = FirstFrom(name);
    return found != Index().end() && found->name == name ? Sprite(&*found) : Sprite();
}

Sprite Sprite::Get(std::string_view name) {
    if (const Sprite sprite = Find(name)) return sprite;
    Fail("unknown sprite \"{}\"", name);
}

std::vector<Sprite> Sprite::All(std::string_view prefix) {
    std::vector<Sprite> sprites;
    // Names with the same prefix lie side by side in sorted order, so the walk stops at the first
    // without it.
    for (auto it = FirstFrom(prefix); it != Index().end() && it->name.starts_with(prefix); ++it)
        sprites.push_back(Sprite(&*it));
    return sprites;
}

int Sprite::PageCount() {
    int count = 0;
    for (const SpriteData& sprite : Index()) count = std::max(count, sprite.page + 1);
    return count;
}

void Sprite::FailEmpty() {
    Fail("the sprite is empty");
}

void ReadValue(const Source& source, Sprite& sprite) {
    sprite = Sprite::Find(source.Text());
    // Empty text may leave the sprite empty; only a name that is not in the index fails.
    if (!sprite && !source.Text().empty()) source.Fail(fmt::format("unknown sprite '{}'", source.Text()));
}

}  // namespace ww
