#include "backend/back_end_installer.h"

#include <random>

#include "backend/ads/attribution_service.h"
#include "backend/items/item_data_manager.h"
#include "backend/online/back_end_auth_manager.h"
#include "backend/online/back_end_chart_manager.h"
#include "backend/online/back_end_gacha_manager.h"
#include "backend/online/back_end_log_manager.h"
#include "backend/online/back_end_ranking_manager.h"
#include "backend/online/back_end_util_manager.h"
#include "backend/rules/equipment_manager.h"
#include "backend/rules/item_generator_manager.h"
#include "backend/rules/quest_manager.h"
#include "backend/shipped_service_content.h"
#include "backend/tables/back_end_table_manager.h"
#include "backend/tables/default_config.h"
#include "backend/tables/send_queue_mgr.h"
#include "data/setting/game_setting_installer.h"
#include "engine/async/signal_bus.h"
#include "services/embedded/embedded_server.h"
#include "services/embedded/service_database.h"
#include "services/embedded/service_operator.h"
#include "services/platform/local_platform.h"

namespace ww {
namespace {

namespace fs = std::filesystem;

/// Empty when there is no folder.
fs::path FileIn(const fs::path& folder, const char* name) {
    return folder.empty() ? fs::path() : folder / name;
}

template <class... Types>
void MakeEach(Container& container) {
    (..., container.Make<Types>());
}

void InstallClient(Container& container, const fs::path& serviceFile, const BackEndOptions& backEnd) {
    const bool threaded = backEnd.threaded;
    const BackEndClient::Options options{FileIn(Device::Get().dataFolder, "device.db"), threaded};
    // A device that has signed in may meet an empty file where its service was; a new service there would give it a
    // new guest in the place of its keys.
    const auto emptyFile = BackEndClient::HoldsAccountKeys(options.deviceFile) ? ServiceDatabase::EmptyFile::Refused
                                                                               : ServiceDatabase::EmptyFile::NewService;
    const auto database = std::make_shared<ServiceDatabase>(serviceFile, threaded ? Clock::SystemUtcNow : Clock::UtcNow,
                                                            backEnd.draws, emptyFile);
    ServiceOperator(*database).PublishShipped(ShippedServiceContent());
    // With a thread the connection belongs to that thread.
    if (!threaded) container.Make<ServiceOperator>(container.Bind(database));

    const uint64_t seed = threaded ? std::random_device()() : RandomStream(Random::Stream()).Next();
    // A run without the thread keeps to its own clock, on which a slow service's answers come frames later.
    const auto waiting = threaded ? EmbeddedServer::Waiting::Sleep : EmbeddedServer::Waiting::GameClock;
    container.Make<BackEndClient>(std::make_unique<EmbeddedServer>(database, seed, waiting), options);
    container.Make<SendQueueMgr>();
}

}  // namespace

fs::path DefaultServiceFile(const fs::path& dataFolder) {
    return FileIn(dataFolder, "service.db");
}

void InstallBackEnd(Container& container, const BackEndOptions& options) {
    const fs::path& dataFolder = Device::Get().dataFolder;
    const fs::path serviceFile = options.serviceFile.empty() ? DefaultServiceFile(dataFolder) : options.serviceFile;

    container.BindIfAbsent(std::make_shared<SignalBus>());
    GameSettingInstaller::InstallBindings(container);
    container.BindIfAbsent(std::make_shared<RankingSetting>());
    InstallClient(container, serviceFile, options);
    // The platform's accounts lie beside the service, so that the devices that share the one share the other.
    InstallLocalPlatform(container, serviceFile.empty() ? "" : serviceFile.string() + ".identities",
                         FileIn(dataFolder, "attribution.log"));

    MakeEach<PlayerModel, ConsumableModel, EquipmentModel, UpgradeModel, QuestModel, DailyModel, RankingModel,
             PurchaseModel>(container);
    MakeEach<AttributionService, ItemGeneratorManager, ItemDataManager, EquipmentManager, QuestManager,
             BackEndAuthManager, BackEndChartManager, BackEndTableManager, BackEndUtilManager, BackEndLogManager,
             BackEndGachaManager, BackEndRankingManager>(container);
}

}  // namespace ww
