/*
 * Fills the content setting from two charts, each load replacing what the same chart gave before,
 * and checks afterwards that the gold dungeon can be opened.
 */
#include "data/setting/content_setting.h"

#include "data/config/names.h"
#include "data/item/string_extension.h"
#include "data/rogue_like_util.h"
#include "data/sheet/rows.h"

namespace ww {

void ContentSetting::JsonToContentActiveData(const Json& jsonData) {
    contentDic.Clear();
    ForEachRow<ChartRow>(ChartNames::ContentChart, jsonData, [&](const ChartRow& row) {
        const auto type = row.Enum<ContentType>("contentType");
        const std::string period = row.Text("periodTime");
        // With the maximum in place of "-", an endless content still has a date that can be
        // compared like the others.
        const DateTime end = period == "-" ? DateTime::Max() : StringExtension::ToDateTime(period);
        contentDic.Add(type, {type, end, row.Int("dailyTicket"), row.Int("openStage")});
    });
}

void ContentSetting::JsonToGoldDungeonStageData(const Json& jsonData) {
    // Set leaves an empty list even when the chart has no rows, which is why RequireGoldFloors
    // tests for both a missing and an empty list.
    auto& floors = contentStageInfoDic.Set(ContentType::Gold, {});
    ForEachRow<ChartRow>(ChartNames::GoldDungeonStageChart, jsonData, [&](const ChartRow& row) {
        // The chart counts floors from 1, so its 1 becomes 0. The reward stays text but is checked
        // here, so a bad one fails at loading and not when it is granted.
        floors.push_back({row.Int("stageIndex") - 1, row.Int("baseHp"), row.Int("baseDamage"),
                          row.Read("rewardInfo", RogueLikeUtil::CheckItemList)});
    });
}

void ContentSetting::RequireGoldFloors() const {
    if (!contentStageInfoDic.Contains(ContentType::Gold) || contentStageInfoDic.At(ContentType::Gold).empty())
        Fail("{}: no rows, but the gold dungeon needs a floor", ChartNames::GoldDungeonStageChart);
}

}  // namespace ww
