#pragma once

#include "battle/item/item.h"
#include "battle/util/sprite_table.h"
#include "support/battle_test.h"

namespace ww {

/// For the skills that work through the battle's hooks. Amounts are before defence.
class PerkTest : public SandboxTest {
protected:
    static constexpr int kOoze = 1000, kElite = 1010, kBoss = 1011;
    /// On screen, but out of every reach.
    static constexpr Vec2 kAfar{0, 9};

    /// An enemy's hit, which leaves no lockout behind. Returns the health lost.
    float HitHero(float amount) {
        if (!_attacker) _attacker = &sandbox.Spawn(kOoze, -kAfar);
        return Hero().Damaged({.damage = amount, .damager = _attacker, .delay = 0});
    }

    static float Strike(Enemy& enemy, float amount) {
        return enemy.Damaged({.damage = amount, .damager = &Hero(), .delay = 0});
    }

    /// Returns once the death has been counted.
    void Kill(int enemyID = kOoze, Vec2 at = kAfar) {
        const int before = Battle().KillCount;
        Strike(sandbox.Spawn(enemyID, at, {.health = 10}), 1000);
        WaitUntil([&] { return Battle().KillCount > before; }, "the death");
    }

    /// Returns once the hero is back on his feet, or has been offered the last chance. True for the former.
    bool SurvivesALethalHit() {
        while (Hero().isEnable) HitHero(1e5f);
        WaitUntil([] { return Hero().isEnable || Battle().IsPause(); }, "the end of the death clip");
        return Hero().isEnable;
    }

    /// Without a card screen.
    static void LevelUp(int times = 1) {
        for (int i = 0; i < times; ++i, ++Hero().Level) Hero().OnLevelUp.Invoke(Hero());
    }

    /// The pickups of this picture that lie on the field.
    std::vector<Ref<Item>> Pickups(std::string_view picture) {
        Wait(0.3f);
        auto items = Battle().expObjectPool->GetActiveObjects<Item>();
        std::erase_if(items, [&](const auto& item) { return item->Info().Sprite != SpriteInfo::Get("Item", picture); });
        return items;
    }

private:
    Ref<Enemy> _attacker;
};

}  // namespace ww
