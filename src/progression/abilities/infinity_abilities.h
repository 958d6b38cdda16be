#pragma once

#include <span>

#include "backend/models/upgrade_model.h"
#include "engine/async/container.h"

namespace ww {

/// The rules of the infinity abilities: gold buys one level of an ability that is drawn at random.
class InfinityAbilities {
public:
    /// The price rises after this many purchases, and each player level allows this many more.
    static constexpr int kPurchasesPerStep = 10;

    /// In gold, after `count` purchases.
    static int Price(int count);
    static bool NeedsHigherLevel(int count, int playerLevel) { return count / kPurchasesPerStep >= playerLevel; }
    /// What the ability gives at a level, in its own unit.
    static float ValueAt(InfinityAbilityType type, int level);
    static int MaxLevel(InfinityAbilityType type);

    int Level(InfinityAbilityType type) const { return _upgrade->InfinityAbilityDic.At(type).Value(); }
    void AddLevels(InfinityAbilityType type, int levels);
    /// The sum of all levels.
    int PurchaseCount() const;
    bool InfinityMaxCheck(InfinityAbilityType type) const { return Level(type) >= MaxLevel(type); }
    bool AllAtMaximum() const;
    /// Draws the ability that the purchase with this number, counted from 1, raises. One must be below its maximum.
    InfinityAbilityType InfinityAbilityGacha(int purchase) const;

private:
    bool AtMaximum(std::span<const InfinityAbilityType> types) const;

    Inject<UpgradeModel> _upgrade;
};

}  // namespace ww
