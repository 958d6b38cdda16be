#include "data/setting/stage_setting.h"

#include "data/config/names.h"
#include "data/sheet/rows.h"

namespace ww {

void StageSetting::JsonToStageRewardData(const Json& jsonData) {
    stageRewardList.clear();
    ForEachRow<ChartRow>(ChartNames::StageRewardChart, jsonData,
                         [&](const ChartRow& row) { stageRewardList.push_back(row.Text("itemInfo")); });
}

}  // namespace ww
