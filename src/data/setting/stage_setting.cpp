/*
 * Keeps the reward text of each main stage in chart order, so a row's position is its stage index,
 * and a new load replaces the old list.
 */
#include "data/setting/stage_setting.h"

#include "data/config/local_config.h"
#include "data/config/names.h"
#include "data/rogue_like_util.h"
#include "data/sheet/rows.h"

namespace ww {

void StageSetting::JsonToStageRewardData(const Json& jsonData) {
    stageRewardList.clear();
    ForEachRow<ChartRow>(ChartNames::StageRewardChart, jsonData, [&](const ChartRow& row) {
        stageRewardList.push_back(row.Read("itemInfo", RogueLikeUtil::CheckItemList));
    });
}

const std::string* StageSetting::GetStageReward(int stage) const {
    return RowAt(stageRewardList, stage);
}

void StageSetting::RequireStageRewards() const {
    // Stage indexes start at 0 and MaxStage itself needs a row, hence the one extra.
    RequireRows(ChartNames::StageRewardChart, stageRewardList, LocalConfig::MaxStage + 1, "stages");
}

}  // namespace ww
