#include "services/platform/local_platform.h"

#include "engine/async/container.h"
#include "engine/core/clock.h"
#include "services/platform/attribution_sdk.h"
#include "services/platform/games_service.h"
#include "services/platform/local_ads.h"

namespace ww {
namespace {

class LocalPlatform final : public Service {
public:
    void Tick() override { _ads->Update(Time::RealDelta()); }

private:
    Inject<LocalAds> _ads;
};

}  // namespace

void InstallLocalPlatform(Container& container, const std::filesystem::path& identityFile,
                          const std::filesystem::path& attributionFile) {
    container.BindInstance<AdsSdk>(container.Make<LocalAds>());
    container.BindInstance<GamesService>(container.Make<LocalGamesService>(identityFile));
    container.BindInstance<AttributionSdk>(container.Make<LocalAttribution>(attributionFile));
    container.Make<LocalPlatform>();
}

}  // namespace ww
