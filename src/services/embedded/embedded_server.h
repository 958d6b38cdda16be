#pragma once

#include <chrono>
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
    /// How the operator's latency delays an answer.
    enum class Waiting {
        Sleep,      ///< The serving thread sleeps for it.
        GameClock,  ///< The answer carries it, for the request queue to hold the answer on the game's clock.
    };

    /// The seed decides the draws from probability cards.
    EmbeddedServer(std::shared_ptr<ServiceDatabase> database, uint64_t seed, Waiting waiting = Waiting::Sleep);

    BackEndAnswer Handle(const BackEndRequest& request) override;
    bool IsReachable() override;

private:
    /// Also says how long the operator wants the answer delayed.
    BackEndAnswer Answer(const BackEndRequest& request, std::chrono::milliseconds& latency);
    std::optional<BackEndAnswer> TakePlannedFault(BackEndOperation operation);
    BackEndAnswer Serve(const BackEndRequest& request);

    std::shared_ptr<ServiceDatabase> _db;
    RandomStream _random;
    Waiting _waiting;
};

}  // namespace ww
