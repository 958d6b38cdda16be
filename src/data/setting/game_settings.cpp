/*
 * Reads the balance data from the shipped assets. Load builds a GameSettings from the files under
 * settings, and the chart parsers then fill in the rest, from whatever rows the caller passes
 * them. LoadShippedCharts joins both ends by feeding the parsers from the shipped charts.
 * ShippedCharts goes another way: it hands the rows out unparsed and touches no GameSettings.
 */
#include "data/setting/game_settings.h"

#include "data/config/level_data.h"
#include "data/config/names.h"
#include "data/sheet/csv_reader.h"
#include "data/sheet/rows.h"
#include "engine/core/assets.h"
#include "engine/text/strings.h"

namespace ww {
namespace {

template <class Read>
auto ReadJson(const std::string& path, Read&& read) {
    const std::string text = Assets::Read(path);
    // Parsing and reading both run inside Within, so an error from either is reported with the
    // path.
    return Within(path, [&] { return read(Json::parse(text)); });
}

Json ShippedChart(std::string_view name) {
    // Passes the rows through unchanged; ReadJson is used for its error context.
    return ReadJson(fmt::format("charts/{}.json", name), [](Json rows) { return rows; });
}

template <class Visit>
void ForEachEntry(const Json& file, const char* list, Visit&& visit) {
    // The list's name serves twice, as the key in the file and as the label for errors. A missing
    // key throws and does not count as an empty list.
    ForEachRow<SheetRow>(list, file.at(list), visit);
}

ItemSetting ReadItems(const Json& file) {
    ItemSetting setting;
    ForEachEntry(file, "ItemDataDic", [&](const SheetRow& row) {
        const std::string id = row.Text("itemId");
        setting.ItemDataDic.Add(id,
                                {row.Enum<ItemType>("itemType"), id, row.Enum<ItemRank>("itemRank"), row.Int("count")});
    });
    return setting;
}

EquipmentSetting ReadEquipment(const Json& file) {
    EquipmentSetting setting;
    ForEachEntry(file, "EquipmentDataDic", [&](const SheetRow& row) {
        // Keyed by item id, while equipmentId names the design, so several entries may share one
        // equipmentId.
        setting.EquipmentDataDic.Add(
            row.Text("itemId"), {row.Text("equipmentId"), row.Enum<ItemRank>("itemRank"),
                                 row.Enum<EquipmentParts>("part"), row.Int("defaultValue"), row.Int("upgradeValue")});
    });
    ForEachEntry(file, "EquipmentUpgradeCostList", [&](const SheetRow& row) {
        // The position carries the level: the cost of leaving level 3 is the third row, at index
        // 2. Reordering the rows in the file changes the prices.
        setting.EquipmentUpgradeCostList.push_back({row.Int("goldCost"), row.Int("scrollCost")});
    });
    ForEachEntry(file, "EquipmentMaxLevelDic", [&](const SheetRow& row) {
        setting.EquipmentMaxLevelDic.Add(row.Enum<ItemRank>("itemRank"), row.Int("maxLevel"));
    });
    return setting;
}

ItemCounts ReadPrices(const Json& file, const char* list) {
    ItemCounts prices;
    ForEachEntry(file, list, [&](const SheetRow& row) { prices.Add(row.Text("itemId"), row.Int("price")); });
    return prices;
}

StoreSetting ReadStore(const Json& file) {
    StoreSetting setting;
    // A plain list, so the slots keep their order and a type may fill more than one.
    for (const Json& slot : file.at("dailyShopItemTypeList"))
        setting.dailyShopItemTypeList.push_back(ParseEnum<ItemType>(PlainText(slot)));
    setting.dailyShopEquipmentList = ReadPrices(file, "dailyShopEquipmentList");
    setting.dailyShopScrollList = ReadPrices(file, "dailyShopScrollList");
    file.at("goldMultiply").get_to(setting.goldMultiply);
    return setting;
}

StageSetting ReadStages(const Json& file) {
    // Only the times come from this file; the stage rewards have a chart of their own.
    return {.stageTimeList = file.at("stageTimeList").get<std::vector<int>>()};
}

}  // namespace

GameSettings GameSettings::Load() {
    // The files are read in the order written, so the first malformed one ends the load and no
    // half-filled object gets out. Settings not named here keep their defaults until a parser
    // fills them.
    return {.equipmentSetting = ReadJson("settings/EquipmentSetting.json", ReadEquipment),
            .itemSetting = ReadJson("settings/ItemSetting.json", ReadItems),
            .storeSetting = ReadJson("settings/StoreSetting.json", ReadStore),
            .stageSetting = ReadJson("settings/StageSetting.json", ReadStages)};
}

std::vector<GameSettings::ChartParser> GameSettings::ChartParsers() {
    using std::bind_front;
    // The bound parsers hold pointers to this object's members, so they must not outlive it, and a
    // copy of the object needs parsers of its own. LoadExpInfo is bound to no member: what it
    // reads does not land in this object.
    return {
        {ChartNames::ContentChart, bind_front(&ContentSetting::JsonToContentActiveData, &contentSetting)},
        {ChartNames::DailyShopDiscountChart, bind_front(&StoreSetting::JsonToDShopDiscountData, &storeSetting)},
        {ChartNames::DailyShopScrollChart, bind_front(&StoreSetting::JsonToDShopScrollData, &storeSetting)},
        {ChartNames::GoldDungeonStageChart, bind_front(&ContentSetting::JsonToGoldDungeonStageData, &contentSetting)},
        {ChartNames::RemoteConfigChart, bind_front(&RemoteConfigSetting::JsonToConfigSetting, &remoteConfigSetting)},
        {ChartNames::PackageChart, bind_front(&StoreSetting::JsonToPackageData, &storeSetting)},
        {ChartNames::StoreChart, bind_front(&StoreSetting::JsonToStoreData, &storeSetting)},
        {ChartNames::LevelExpChart, LevelData::LoadExpInfo},
        {ChartNames::StageRewardChart, bind_front(&StageSetting::JsonToStageRewardData, &stageSetting)},
        {ChartNames::AchievementChart, bind_front(&QuestSetting::JsonToAchievementData, &questSetting)},
        {ChartNames::DailyQuestChart, bind_front(&QuestSetting::JsonToDaily, &questSetting)},
        {ChartNames::DailyQuestRewardChart, bind_front(&QuestSetting::JsonToDailyReward, &questSetting)},
        {ChartNames::EpicEquipmentGacha, bind_front(&GachaSetting::JsonToEpicEquipmentGachaData, &gachaSetting)},
    };
}

void GameSettings::LoadShippedCharts() {
    // The files hold plain rows, while the parsers take typed ones, so TypedRows stands between
    // them.
    for (const auto& [name, parse] : ChartParsers()) parse(TypedRows(ShippedChart(name)));
}

std::vector<std::pair<std::string, Json>> ShippedCharts() {
    std::vector<std::pair<std::string, Json>> charts;
    // Goes by the files present, not by ChartParsers, so a chart without a parser is included as
    // well.
    for (const std::string& name : Assets::List("charts", ".json")) charts.emplace_back(name, ShippedChart(name));
    // A name with a slash lies in a subfolder and is left out; the sheets at the top level follow
    // the charts.
    for (const std::string& name : Assets::List("sheets", ".csv"))
        if (!Contains(name, "/")) charts.emplace_back(name, CSVReader::Read(CsvReader::PathOf(name)));
    return charts;
}

}  // namespace ww
