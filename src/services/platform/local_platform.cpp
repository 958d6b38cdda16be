/*
 * Binds the local ads, games service, purchases and attribution to their interfaces, then makes
 * one service whose tick drives them. Each tick advances the ads in real time, and the first one
 * that finds something to show also creates the sheets.
 */
#include "services/platform/local_platform.h"

#include "engine/async/container.h"
#include "engine/core/clock.h"
#include "engine/scene/prefab.h"
#include "services/platform/attribution_sdk.h"
#include "services/platform/games_service.h"
#include "services/platform/local_ads.h"
#include "services/platform/local_purchases.h"
#include "services/platform/platform_sheets.h"

namespace ww {
namespace {

class LocalPlatform final : public Service {
public:
    void Tick() override {
        _ads->Update(Time::RealDelta());
        // Most runs never show a sheet, so they are made at first need.
        if (_hasSheets || !PlatformSheets::IsNeeded()) return;
        // From here on each tick stops at the check above, so the prefab is instantiated once.
        // That instance has to outlive scene changes, because no later tick would replace it.
        _hasSheets = true;
        Prefab("platform/sheets").Instantiate().KeepAcrossScenes();
    }

private:
    Inject<LocalAds> _ads;
    bool _hasSheets = false;
};

}  // namespace

void InstallLocalPlatform(Container& container, const std::filesystem::path& identityFile,
                          const std::filesystem::path& attributionFile) {
    container.BindInstance<AdsSdk>(container.Make<LocalAds>());
    container.BindInstance<GamesService>(container.Make<LocalGamesService>(identityFile));
    container.BindInstance<PurchaseFlow>(container.Make<LocalPurchases>());
    container.BindInstance<AttributionSdk>(container.Make<LocalAttribution>(attributionFile));
    container.Make<LocalPlatform>();
}

}  // namespace ww
