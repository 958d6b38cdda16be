#pragma once

#include "engine/render/sprite.h"

namespace ww {

/// The pictures that the battle picks at run time, as `assets/settings/battle_sprites.xml` lists them.
struct SpriteInfo {
    /// Empty when the group or the id is missing.
    static Sprite Find(std::string_view group, std::string_view id);
    /// An error then.
    static Sprite Get(std::string_view group, std::string_view id);
};

}  // namespace ww
