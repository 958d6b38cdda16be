/*
 * Loads weighted item tables by item type and draws one item id from them.
 */
#include "data/setting/gacha_setting.h"

#include "data/rogue_like_util.h"
#include "data/sheet/rows.h"

namespace ww {

void GachaSetting::JsonToEpicGachaData(const std::string& itemType, const Json& jsonData) {
    auto& list = gachaInfo.Set(itemType, {}).list;
    ForEachRow<ChartRow>(fmt::format("Epic{}Gacha", itemType), jsonData, [&](const ChartRow& row) {
        // The weights need not add up to 100, as the draw scales to their sum.
        list.push_back({row.Text("itemId"), ParseFloat(FloatText(row.Float("percent")))});
    });
}

std::string GachaSetting::GetEpicItemId(std::string_view itemType) const {
    const GachaObjectInfoList* table = gachaInfo.Find(itemType);
    if (!table) return "";
    std::vector<float> weights;
    // The weights keep the order of the list, so the drawn index fits both.
    for (const GachaObjectInfo& entry : table->list) weights.push_back(entry.percent);
    const int index = RogueLikeUtil::DrawIndex(weights);
    return index < 0 ? "" : table->list[index].itemId;
}

}  // namespace ww
