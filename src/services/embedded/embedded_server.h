#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/random.h"
#include "services/client/back_end_server.h"

namespace ww {

class ServiceDatabase;

/// The back end itself, inside the game's process. Every request is one transaction on the service file.
class EmbeddedServer final : public BackEndServer {
public:
    /// The seed decides the draws from probability cards.
    EmbeddedServer(std::shared_ptr<ServiceDatabase> database, uint64_t seed);

    BackEndAnswer Handle(const BackEndRequest& request) override;
    bool IsReachable() override;

private:
    std::optional<BackEndAnswer> TakePlannedFault(BackEndOperation operation);
    BackEndAnswer Serve(const BackEndRequest& request);

    std::shared_ptr<ServiceDatabase> _db;
    RandomStream _random;
};

}  // namespace ww
