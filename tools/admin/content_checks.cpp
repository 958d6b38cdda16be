/*
 * Checks what an operator wants to send or publish, and hands it back only if the game's settings
 * and loaders accept it. ReadMailItems turns typed entries into items and tests them together as
 * one mail. ReadChart takes one of two routes: a chart that GameSettings has a parser for is
 * parsed into fresh settings, while another shipped name is served to the sheet loaders by a back
 * end in memory. Neither route writes to the operator's service file, and a refusal leaves as an
 * exception.
 */
#include "admin/content_checks.h"

#include <algorithm>
#include <fstream>

#include "backend/back_end_installer.h"
#include "backend/shipped_service_content.h"
#include "data/config/level_data.h"
#include "data/config/names.h"
#include "data/setting/game_settings.h"
#include "data/sheet/csv_reader.h"
#include "data/sheet/rows.h"
#include "data/skill/skill_data.h"
#include "data/stage/stage_sheet_reader.h"
#include "engine/core/words.h"
#include "engine/scene/world.h"
#include "engine/text/number_text.h"
#include "engine/text/strings.h"
#include "services/client/back_end_client.h"
#include "services/embedded/service_operator.h"

namespace ww::admin {
namespace {

// The extension picks the reader: exactly ".csv" goes through CSVReader, and a file with another
// ending or none must be JSON.
Json ReadRows(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) Fail("cannot be read");
    const std::string text(std::istreambuf_iterator<char>(stream), {});
    Json rows = file.extension() == ".csv" ? CSVReader::Convert(text) : Json::parse(text);
    // A JSON object is refused as well as an empty array, so callers can count on at least one
    // row.
    if (!rows.is_array() || rows.empty()) Fail("holds no rows");
    return rows;
}

/// Reward texts come in several notations, but the ids in all of them look alike.
void RequireKnownItems(const Json& rows, const ItemSetting& items) {
    // Searching the dumped text finds ids at any depth: {"reward":"item_x^5"} yields the words
    // reward, item_x and 5. The backslash is a separator because quotes inside a cell are escaped
    // in the dump. Column names are in the dump too, so one starting with "item_" is looked up as
    // well.
    const std::string text = rows.dump();
    for (const std::string_view word : Words(text, " \"\\/^,"))
        if (word.starts_with("item_") && !items.ItemDataDic.Contains(word)) Fail("there is no item \"{}\"", word);
}

/// Serves the sheet from a service in memory to the loaders of the design sheets.
void TrySheet(const std::string& name, const Json& rows) {
    World world;
    InstallBackEnd(world.ProjectContainer());
    // The sheet has to be published before the client starts and the loaders ask for it. Nothing
    // is returned: the trial passes when no loader throws.
    Inject<ServiceOperator>()->PublishChart(name, rows);
    Inject<BackEndClient>()->Initialize();
    SkillData::DownloadAll();
    LevelData::DownloadInGameExp();
    if (Contains(name, "Stage")) StageSheetReader::LoadStageInfoWithJson(rows);
}

}  // namespace

std::vector<ServiceMail::Item> ReadMailItems(const std::vector<std::string>& entries) {
    GameSettings settings = GameSettings::Load();
    settings.LoadShippedCharts();
    ServiceMail mail;
    for (const std::string& entry : entries) {
        const std::vector<std::string> parts = Split(entry, ":");
        // A bare "id" counts as 1, and "id:3" gives 3. This tests only the form, so a zero or
        // negative count goes on to CheckMailItems.
        const auto count = parts.size() == 1 ? 1 : TryParseInt(parts[1]);
        if (!count || parts.size() > 2) Fail("--item: \"{}\" is not of the form ID:COUNT", entry);
        mail.items.push_back({parts[0], *count, settings.storeSetting.packageItemDic.Contains(parts[0])});
    }
    Within("--item", [&] { CheckMailItems(mail, settings); });
    return mail.items;
}

Json ReadChart(const std::string& name, const std::filesystem::path& file) {
    if (std::ranges::none_of(ShippedCharts(), [&](const auto& chart) { return chart.first == name; }))
        Fail("the game reads no chart \"{}\"", name);
    return Within(file.string(), [&] {
        Json rows = ReadRows(file);
        GameSettings settings = GameSettings::Load();
        const auto parsers = settings.ChartParsers();
        // The iterator points into the named list of parsers, which therefore has to live through
        // the whole branch.
        if (const auto parser = std::ranges::find(parsers, name, &GameSettings::ChartParser::chartName);
            parser != parsers.end()) {
            // Parsing comes first, because the checks below look at what it left in the settings.
            parser->parse(TypedRows(rows));
            RequireKnownItems(rows, settings.itemSetting);
            // A chart comes alone, so these ask for what the game would otherwise miss on some screen.
            if (name == ChartNames::StageRewardChart) settings.stageSetting.RequireStageRewards();
            if (name == ChartNames::RemoteConfigChart) RemoteConfig::Get().RequireAttendanceRewards();
            if (name == ChartNames::DailyQuestRewardChart) settings.questSetting.RequireDailyRewards();
            if (name == ChartNames::DailyQuestChart) settings.questSetting.RequireDailyQuests();
            if (name == ChartNames::AchievementChart) settings.questSetting.RequireAchievements();
        } else {
            TrySheet(name, rows);
        }
        // The caller gets the rows as read from the file, not the typed ones that were made for
        // the parser.
        return rows;
    });
}

}  // namespace ww::admin
