/*
 * Describes what can be picked up in battle, without placing anything: each function returns an
 * `ItemInfo` whose `Action` holds the effect for later. The kinds are all built on `Pickup`, and
 * `EnemyExp` and `FromBox` choose among them by chance.
 */
#include "battle/item/drops.h"

#include "battle/entity/player.h"
#include "battle/flow/game_management.h"
#include "battle/util/sprite_table.h"
#include "engine/core/random.h"

namespace ww {
namespace {

ItemInfo Pickup(Vec2 at, std::string_view picture, std::function<void(Item&, Player&)> action) {
    return {.Action = std::move(action), .Position = at, .Sprite = SpriteInfo::Get("Item", picture)};
}

ItemInfo RollBox(Vec2 at) {
    // One roll is held against rising limits, so each chance is the gap to the limit before: 15%
    // for 100 gold, 15% for 50, 25% for 10, 10% for a bomb, 20% for a magnet and the last 15% for
    // healing.
    const float roll = Random::Value();
    if (roll <= 0.15f) return Drops::Gold(at, 100, "Gold3");
    if (roll <= 0.30f) return Drops::Gold(at, 50, "Gold2");
    if (roll <= 0.55f) return Drops::Gold(at, 10, "Gold1");
    if (roll <= 0.65f) return Drops::Bomb(at);
    return roll <= 0.85f ? Drops::Magnet(at) : Drops::Heal(at);
}

}  // namespace

ItemInfo Drops::Exp(Vec2 at, float amount, std::string_view picture) {
    // The amount is captured by value, since the action runs long after this call has returned.
    ItemInfo orb = Pickup(at, picture, [amount](Item&, Player& hero) { hero.GetExp(amount); });
    orb.Magnetism = true;
    return orb;
}

ItemInfo Drops::Crumb(Vec2 at) {
    // Built from `Exp`, so a crumb keeps the orb's `Magnetism`.
    ItemInfo crumb = Exp(at, 0.5f, "Exp1");
    crumb.Scale = 0.75f;
    return crumb;
}

ItemInfo Drops::Gold(Vec2 at, int amount, std::string_view picture) {
    return Pickup(at, picture, [amount](Item&, Player&) { Battle().AddGold(amount); });
}

ItemInfo Drops::Treasure(Vec2 at) {
    ItemInfo chest = Pickup(at, "Treasure", [](Item&, Player&) { Battle().TreasureBox(); });
    chest.IgnoreAnim = true;
    chest.AnimatorType = ItemAnimatorType::Treasure;
    return chest;
}

ItemInfo Drops::Heal(Vec2 at) {
    return Pickup(at, "Heal", [](Item&, Player&) { Battle().Heal(); });
}

ItemInfo Drops::Magnet(Vec2 at) {
    return Pickup(at, "Magnet", [](Item&, Player&) { Battle().Magnet(); });
}

ItemInfo Drops::Bomb(Vec2 at) {
    return Pickup(at, "Bomb", [](Item&, Player&) { Battle().Bomb(); });
}

ItemInfo Drops::EnemyExp(Vec2 at, bool betterReward) {
    // The same roll serves both tables. A better reward gives 5 in 20% of cases and otherwise 2.5.
    // The plain one gives 2.5 in 5%, 1 in 90% and a crumb of 0.5 in 5%, about 1.05 on average.
    const float roll = Random::Value();
    if (betterReward && roll <= 0.2f) return Exp(at, 5, "Exp3");
    if (betterReward || roll <= 0.05f) return Exp(at, 2.5f, "Exp2");
    return roll <= 0.95f ? Exp(at, 1, "Exp1") : Crumb(at);
}

ItemInfo Drops::FromBox(Vec2 at) {
    ItemInfo item = RollBox(at);
    item.IgnoreAnim = true;
    return item;
}

}  // namespace ww
