#pragma once

#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/json.h"
#include "engine/core/ordered_map.h"

namespace ww {

WW_ENUM(ContentType, Gold, Ranking, ComingSoon);

struct ContentInfo {
    ContentType type = ContentType::Gold;
    /// When it ends; the maximum for never.
    DateTime periodTime;
    int dailyTicket = 0;
    int openStage = 0;
};

/// One floor of a content.
struct ContentStageInfo {
    /// From 0.
    int stageIndex = 0;
    int baseHp = 0;
    int baseDamage = 0;
    /// A reward text.
    std::string rewardInfo;
};

/// The challenges beside the main stages.
struct ContentSetting {
    void JsonToContentActiveData(const Json& jsonData);
    void JsonToGoldDungeonStageData(const Json& jsonData);
    /// Throws unless the gold dungeon has a floor, which its popup opens on.
    void RequireGoldFloors() const;

    OrderedMap<ContentType, ContentInfo> contentDic;
    /// Floors in the chart's row order.
    OrderedMap<ContentType, std::vector<ContentStageInfo>> contentStageInfoDic;
};

}  // namespace ww
