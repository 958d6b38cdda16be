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
    return stage >= 0 && stage < std::ssize(stageRewardList) ? &stageRewardList[stage] : nullptr;
}

void StageSetting::RequireStageRewards() const {
    constexpr int kStages = LocalConfig::MaxStage + 1;
    if (std::ssize(stageRewardList) < kStages)
        Fail("{}: {} rows, but each of the {} stages needs one", ChartNames::StageRewardChart, stageRewardList.size(),
             kStages);
}

}  // namespace ww
