#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/config/remote_config.h"
#include "data/setting/content_setting.h"
#include "data/setting/equipment_setting.h"
#include "data/setting/gacha_setting.h"
#include "data/setting/item_setting.h"
#include "data/setting/post_setting.h"
#include "data/setting/quest_setting.h"
#include "data/setting/stage_setting.h"
#include "data/setting/store_setting.h"
#include "data/skill/ability_type.h"

namespace ww {

/// The balance data. The catalogues come from assets/settings; the rest is empty until the charts have been parsed.
struct GameSettings {
    struct ChartParser {
        std::string chartName;
        /// Takes typed rows. An error names the chart, the row and the column, and leaves the rows before it in place.
        std::function<void(const Json&)> parse;
    };

    /// Throws for a malformed file, naming it.
    static GameSettings Load();

    /// The 13 charts in the order in which they are loaded. The parsers fill this object.
    std::vector<ChartParser> ChartParsers();
    /// Parses the shipped charts, for tools that run without a back end.
    void LoadShippedCharts();

    AbilitySetting abilitySetting;
    EquipmentSetting equipmentSetting;
    ItemSetting itemSetting;
    PostSetting postSetting;
    ContentSetting contentSetting;
    StoreSetting storeSetting;
    QuestSetting questSetting;
    RemoteConfigSetting remoteConfigSetting;
    StageSetting stageSetting;
    GachaSetting gachaSetting;
};

/// What a back end has to serve: every shipped chart and design sheet by name, as plain rows.
std::vector<std::pair<std::string, Json>> ShippedCharts();

}  // namespace ww
