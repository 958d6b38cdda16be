#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/client/back_end_server.h"
#include "services/embedded/service_content.h"

namespace ww {

class ServiceDatabase;

/// The operators' side of the embedded service. Every control is kept in the service file, so it reaches the devices
/// that are running on it. A player is named by id or nickname; an unknown one throws.
class ServiceOperator {
public:
    struct Player {
        std::string id, nickname, country;
        std::optional<std::string> blockedFor;
    };
    struct LogEntry {
        std::string time, player, kind;
        Json columns;
    };
    struct Entrant {
        std::string nickname;
        int score = 0;
    };

    explicit ServiceOperator(ServiceDatabase& database) : _db(database) {}

    /// Publishes each piece that differs from what was shipped the last time. What the operators have published in the
    /// place of an unchanged piece stays.
    void PublishShipped(const ServiceContent& content);
    void PublishChart(const std::string& name, const Json& plainRows);
    void PublishCard(const std::string& name, ProbabilityCard card);
    /// A ranking of the same title keeps its scores.
    void PublishRanking(const ServiceRanking& ranking);
    void PostNotice(const ServiceNotice& notice);
    /// To every player there is now, unless one is named. Returns how many got it.
    int SendMail(const ServiceMail& mail, const std::string& player = {});
    /// Type 1 offers the update, 2 requires it.
    void SetLatestVersion(const std::string& version, int type);
    /// Entrants are players that nobody can sign in as. Returns how many were added; taken nicknames are passed over.
    int AddEntrants(const std::string& rankingTitle, const std::vector<Entrant>& entrants);

    void SetMaintenance(bool on);
    void Block(const std::string& player, const std::string& reason);
    void Unblock(const std::string& player);
    void ExpireTokens();

    void SetClockOffset(std::chrono::milliseconds offset);
    /// Delays every answer: a served request waits it out, or its answer is held on the game's clock in a run
    /// without the service's thread.
    void SetLatency(std::chrono::milliseconds latency);
    void SetOffline(bool offline);
    /// Fails the `nth` call of an operation from now, counted from 1, and the `times - 1` calls after it.
    void FailCall(BackEndOperation operation, int status, int nth = 1, int times = 1);

    std::vector<Player> Players();
    /// The newest `limit` entries, oldest first; of one kind when it is given.
    std::vector<LogEntry> ReadLog(const std::string& kind = {}, int limit = 100);

private:
    std::string IdOf(const std::string& player);
    void IfShippedAnew(const std::string& piece, const Json& content, const std::function<void()>& publish);
    void ReplaceShippedNotices(const std::vector<ServiceNotice>& notices);

    ServiceDatabase& _db;
};

}  // namespace ww
