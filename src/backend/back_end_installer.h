#pragma once

#include <filesystem>

#include "services/embedded/service_draws.h"

namespace ww {

class Container;

struct BackEndOptions {
    /// The service file, which devices may share. Empty means the one in the device's data folder; without a data
    /// folder everything stays in memory.
    std::filesystem::path serviceFile;
    /// Serves requests behind the frame loop, on the real clock, where the operator's latency is waited out. Otherwise
    /// each is served in the next frame, on `Clock::UtcNow`, so that a run repeats exactly, and the latency holds the
    /// answer on that clock.
    bool threaded = false;
    /// The embedded service's new ids and secrets.
    ServiceDraws draws;
};

/// Binds into the project's container, in start-up order:
///
/// - the `SignalBus`, `GameSettings` and each settings object in it, and `RankingSetting`, unless they are bound;
/// - `BackEndClient` on the embedded service, which is created and given the shipped content as needed;
/// - `AdsSdk`, `GamesService`, `PurchaseFlow` and `AttributionSdk`, each also under its `Local...` class;
/// - without a thread, the `ServiceOperator` and `ServiceDatabase`, for tests and tools;
/// - the eight row models, and every manager that lasts for the run.
///
/// Set the `Device` and open the `Preferences` first, and call `Container::Start` afterwards. Throws when the service
/// file cannot be used. The main scene binds `BackEndPostManager` and `InternetCheckManager` itself.
void InstallBackEnd(Container& container, const BackEndOptions& options = {});

/// The service file in a data folder.
std::filesystem::path DefaultServiceFile(const std::filesystem::path& dataFolder);

}  // namespace ww
