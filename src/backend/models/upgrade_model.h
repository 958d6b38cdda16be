#pragma once

#include "backend/models/param_base.h"
#include "data/skill/ability_type.h"
#include "engine/async/observable.h"
#include "engine/core/ordered_map.h"

namespace ww {

struct UpgradeParam {
    static constexpr const char* abilityDic = "abilityDic";
    static constexpr const char* InfinityAbilityDic = "InfinityAbilityDic";
};

WW_ENUM(InfinityAbilityType, Damage, Defense, Hp, MovementSpeed, RestoreHp, GoldenRiceBall, Experiment, Blessing,
        Development);

/// The table "upgrade": the active nodes of the ability tree, and the level of each infinity ability.
class UpgradeModel final : public ParamBase {
public:
    UpgradeModel();
    void ReAllocProperties() override { *this = UpgradeModel(); }

    OrderedMap<AbilityType, bool> abilityDic;
    /// A load replaces the whole map: subscribe after it.
    OrderedMap<InfinityAbilityType, Observable<int>> InfinityAbilityDic;

protected:
    std::vector<Column> Columns() override;
};

}  // namespace ww
