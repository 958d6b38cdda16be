#pragma once

#include <string>

#include "engine/render/sprite.h"

namespace ww {

/// What the warning banner shows of an enemy that is about to come.
struct AlertInfo {
    Sprite sprite;
    bool isBoss = false;
    /// An entry of the table "EnemyName".
    std::string name;
    /// The picture's place along the banner, and the factor on its size.
    float offset = 0;
    float scale = 1;
};

}  // namespace ww
