/*
 * Assembles the embedded service's content from the charts, a gacha sheet and a JSON file, and
 * separately checks a mail's items against the settings, stopping at the first that cannot be
 * granted.
 */
#include "backend/shipped_service_content.h"

#include "data/setting/game_settings.h"
#include "data/sheet/csv_reader.h"
#include "data/sheet/rows.h"
#include "engine/core/assets.h"
#include "engine/device/device.h"

namespace ww {

ServiceContent ShippedServiceContent() {
    // The card is the very list of odds that the store shows.
    ServiceContent content{.charts = ShippedCharts(),
                           .cards = {{"Equipment", CsvReader::GachaRead("EquipmentGacha")}},
                           .version = Device::BuiltVersion()};
    constexpr std::string_view kPath = "settings/ServiceContent.json";
    const std::string text = Assets::Read(kPath);
    Within(kPath, [&] {
        const Json file = Json::parse(text);
        // `at` throws on a missing key, so the file must name all three sections, even an empty
        // one.
        file.at("rankings").get_to(content.rankings);
        file.at("welcomeMail").get_to(content.welcomeMail);
        file.at("notices").get_to(content.notices);
    });
    return content;
}

void CheckMailItems(const ServiceMail& mail, const GameSettings& settings) {
    for (const auto& [id, count, isPackage] : mail.items) {
        if (count < 1) Fail("the count of \"{}\" must be at least 1", id);
        // Packages have a dictionary of their own, so a package id skips the item checks below.
        if (isPackage) {
            if (!settings.storeSetting.packageItemDic.Contains(id)) Fail("there is no package \"{}\"", id);
            continue;
        }
        const ItemData* item = settings.itemSetting.ItemDataDic.Find(id);
        if (!item) Fail("there is no item \"{}\"", id);
        using enum ItemType;
        // Reads through `item`, so it relies on Fail having thrown for an unknown id.
        if (item->itemType == None || item->itemType == Daily || item->itemType == MissionPoint)
            Fail("\"{}\" cannot be granted", id);
    }
}

}  // namespace ww
