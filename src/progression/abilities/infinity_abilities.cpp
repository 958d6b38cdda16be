/*
 * Prices the infinity abilities and draws which one a purchase raises. The levels in `_upgrade`
 * are the whole state: `PurchaseCount` is their sum, which matches the purchases as long as each
 * adds one level. Gains and maxima come from the remote config, indexed by the enum's value. A
 * draw changes nothing; the caller raises the level with `AddLevels`.
 */
#include "progression/abilities/infinity_abilities.h"

#include <algorithm>
#include <array>

#include "data/config/remote_config.h"
#include "engine/core/random.h"

namespace ww {
namespace {

using enum InfinityAbilityType;
using Group = std::array<InfinityAbilityType, 3>;

// The draw knows just these three groups, while `AllAtMaximum` asks the whole enum. A new type
// must join a group, or the draw could loop forever once the groups are full.
constexpr Group kCommon{Damage, Defense, Hp};
constexpr Group kUncommon{MovementSpeed, RestoreHp, GoldenRiceBall};
constexpr Group kSpecial{Experiment, Blessing, Development};
constexpr int kCommonPercent = 65;
constexpr int kPurchasesPerSpecial = 100;
constexpr int kFirstPrice = 10000, kPriceStep = 1000;

}  // namespace

int InfinityAbilities::Price(int count) {
    // Integer division makes steps: counts 0 to 9 cost 10000, 10 to 19 cost 11000, and 25 costs
    // 12000.
    return kFirstPrice + kPriceStep * (count / kPurchasesPerStep);
}

float InfinityAbilities::ValueAt(InfinityAbilityType type, int level) {
    return RemoteConfig::Get().InfinityAbilityLvRiseArr.at(static_cast<size_t>(type)) * static_cast<float>(level);
}

int InfinityAbilities::MaxLevel(InfinityAbilityType type) {
    return RemoteConfig::Get().InfinityAbilityMaxLvArr.at(static_cast<size_t>(type));
}

void InfinityAbilities::AddLevels(InfinityAbilityType type, int levels) {
    // Applies no cap, so the maximum is for the caller to check.
    _upgrade->InfinityAbilityDic.At(type) = Level(type) + levels;
}

int InfinityAbilities::PurchaseCount() const {
    int count = 0;
    for (const auto& [type, level] : _upgrade->InfinityAbilityDic) count += level.Value();
    return count;
}

bool InfinityAbilities::AllAtMaximum() const {
    return AtMaximum(EnumValues<InfinityAbilityType>());
}

InfinityAbilityType InfinityAbilities::InfinityAbilityGacha(int purchase) const {
    // Purchase 100 is fixed and comes ahead of the checks below.
    if (purchase == kPurchasesPerSpecial) return Blessing;
    // With nothing left to raise, the loop below would never return.
    if (AllAtMaximum()) Fail("every infinity ability is at its maximum");

    // Purchase 200 is special while that group has room; 250 is special just when both other
    // groups are full. Either way the chosen side has a type left to give.
    const bool isSpecial =
        (purchase % kPurchasesPerSpecial == 0 && !AtMaximum(kSpecial)) || (AtMaximum(kCommon) && AtMaximum(kUncommon));
    while (true) {
        // Rolls 0 to 64 mean common, the rest uncommon. The group is rolled anew on each try, so a
        // full common group merely delays the draw until uncommon comes up.
        const Group& group = isSpecial ? kSpecial : Random::Range(0, 100) < kCommonPercent ? kCommon : kUncommon;
        const InfinityAbilityType type = group[Random::Range(0, static_cast<int>(group.size()))];
        if (!InfinityMaxCheck(type)) return type;
    }
}

bool InfinityAbilities::AtMaximum(std::span<const InfinityAbilityType> types) const {
    return std::ranges::all_of(types, [this](InfinityAbilityType type) { return InfinityMaxCheck(type); });
}

}  // namespace ww
