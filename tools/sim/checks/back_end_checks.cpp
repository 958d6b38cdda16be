/*
 * Loads the content and settings that the back end, the ads and the attribution ship with, and
 * looks up the items they name in the shipped game settings. Three separate Try calls keep a fault
 * in one part from hiding the others.
 */
#include "backend/ads/ad_manager.h"
#include "backend/ads/attribution_service.h"
#include "backend/shipped_service_content.h"
#include "backend/tables/default_config.h"
#include "data/setting/game_settings.h"
#include "data/sheet/rows.h"
#include "sim/check.h"

namespace ww::sim {

WW_CHECK(ServiceContent) {
    findings.Try([] {
        GameSettings settings = GameSettings::Load();
        settings.LoadShippedCharts();
        const ServiceContent content = ShippedServiceContent();
        // Within ties a fault to its settings file. There is no Try inside, so the first fault
        // ends this whole part, the default equipment included.
        Within("settings/ServiceContent.json", [&] {
            for (const ServiceMail& mail : content.welcomeMail) CheckMailItems(mail, settings);
            for (const ServiceRanking& ranking : content.rankings)
                for (const ServiceRanking::Reward& reward : ranking.rewards)
                    settings.itemSetting.GetItemData(reward.itemId);
        });
        const DefaultConfig defaults = DefaultConfig::Load();
        Within("settings/DefaultConfig.json", [&] {
            // The result is dropped; the lookup itself is the test.
            for (const EquipmentPtr& piece : defaults.defaultEquipment.equipmentList)
                settings.equipmentSetting.GetEquipmentData(piece->ItemId());
        });
    });
    findings.Try([] { ReadAsset<AdSettings>("settings/AdSettings.xml"); });
    findings.Try([] { ReadAsset<std::vector<AttributionTokens>>("settings/AttributionSettings.xml"); });
}

}  // namespace ww::sim
