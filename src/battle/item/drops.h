#pragma once

#include "battle/item/item.h"

namespace ww {

/// The pickups of the battle, ready for `GameManagement::GenerateItemData`.
struct Drops {
    /// `picture` is an id of the sprite group "Item".
    static ItemInfo Exp(Vec2 at, float amount, std::string_view picture);
    /// The least experience there is.
    static ItemInfo Crumb(Vec2 at);
    static ItemInfo Gold(Vec2 at, int amount, std::string_view picture);
    static ItemInfo Treasure(Vec2 at);
    static ItemInfo Heal(Vec2 at);
    static ItemInfo Magnet(Vec2 at);
    static ItemInfo Bomb(Vec2 at);

    // These two roll for it.
    static ItemInfo EnemyExp(Vec2 at, bool betterReward);
    static ItemInfo FromBox(Vec2 at);
};

}  // namespace ww
