/*
 * Gives a new model an entry for each ability and infinity ability, and maps both tables to
 * columns for saving and loading.
 */
#include "backend/models/upgrade_model.h"

#include "backend/models/cells.h"

namespace ww {

UpgradeModel::UpgradeModel()
    : abilityDic(EveryKey<AbilityType, bool>()), InfinityAbilityDic(EveryKey<InfinityAbilityType, Observable<int>>()) {}

std::vector<Column> UpgradeModel::Columns() {
    return {
        ColumnOf(UpgradeParam::abilityDic, abilityDic),
        ColumnOf(UpgradeParam::InfinityAbilityDic, InfinityAbilityDic),
    };
}

}  // namespace ww
