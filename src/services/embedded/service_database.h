#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/json.h"
#include "services/embedded/service_draws.h"

namespace SQLite {
class Database;
}

namespace ww {

/// One connection to the service file. Any number of processes may hold one at the same time; each is for one thread at
/// a time. Values reach SQL only as bound parameters.
class ServiceDatabase {
public:
    /// What an empty file is taken for. It may be a copy that failed, or the work of a full disk; a device that has
    /// signed in to the service that should be there would lose its way to its account in a new one.
    enum class EmptyFile { NewService, Refused };
    /// Why an empty file is refused, in the words of `SaveError::details`.
    static constexpr const char* kEmptyFile = "it is empty";

    /// Creates the file when there is none; an empty path keeps the service in memory. A file that is damaged,
    /// read-only, foreign or newer than this program throws, and is left as it is; so does an empty one, if so asked.
    explicit ServiceDatabase(const std::filesystem::path& file, std::function<DateTime()> clock = Clock::SystemUtcNow,
                             ServiceDraws draws = {}, EmptyFile emptyFile = EmptyFile::NewService);
    ~ServiceDatabase();

    /// The rows, each an object by column name.
    template <class... Values>
    Json Query(const char* sql, const Values&... values) {
        std::vector<Json> bound;
        (bound.emplace_back(values), ...);
        return Run(sql, bound);
    }
    template <class... Values>
    std::optional<Json> QueryOne(const char* sql, const Values&... values) {
        Json rows = Query(sql, values...);
        return rows.empty() ? std::nullopt : std::optional<Json>(std::in_place, std::move(rows.front()));
    }
    /// Returns the number of rows changed.
    template <class... Values>
    int Execute(const char* sql, const Values&... values) {
        Query(sql, values...);
        return Changes();
    }
    /// Commits all that `work` did, or nothing when it throws. Calls may nest.
    void Atomically(const std::function<void()>& work);

    /// What the operator has set under a name, or the fallback.
    Json Setting(const std::string& name, Json fallback = nullptr);
    void SetSetting(const std::string& name, const Json& value);

    /// The service's time in milliseconds since 1970, with the operator's offset.
    int64_t Now();
    static std::string IsoTime(int64_t milliseconds);
    /// A new id in the form of a UUID, and a new secret; see `secrets`.
    std::string NewId();
    std::string NewSecret();

private:
    void Open(const std::filesystem::path& file, EmptyFile emptyFile);
    void UseWriteAheadLog();
    Json Run(const char* sql, const std::vector<Json>& values);
    int Changes() const;
    int Pragma(const char* sql);

    std::string _name;
    std::function<DateTime()> _clock;
    ServiceDraws _draws;
    std::unique_ptr<SQLite::Database> _database;
    bool _inTransaction = false;
};

/// The names of the service's settings.
namespace service_setting {
inline const std::string kClockOffset = "clockOffsetMs";
inline const std::string kLatency = "latencyMs";
inline const std::string kOffline = "offline";
inline const std::string kMaintenance = "maintenance";
inline const std::string kLatestVersion = "latestVersion";
inline const std::string kWelcomeMail = "welcomeMail";
}  // namespace service_setting

}  // namespace ww
