#pragma once

#include <optional>
#include <string>

#include "engine/async/container.h"
#include "engine/async/promise.h"
#include "engine/core/date_time.h"

namespace ww {

class BackEndClient;
class SignalBus;

struct VersionInfo {
    /// "major.minor.patch".
    std::string version;
    /// 1 offers the update, 2 requires it.
    int type = 0;
};

/// The game's clock, and the latest version of the app. The clock is the last time that the back end reported, carried
/// forward by a stopwatch, so changing the device's date does not move it. It refreshes itself and hears the device's
/// focus changes on its own.
class BackEndUtilManager final : public Service {
public:
    void Initialize() override;
    void Tick() override;

    /// The device's time until the back end has answered once.
    DateTime GetServerUtcTime(bool withMilliseconds = false) const;
    Promise<DateTime> GetServerTimeFirst();
    /// Fills `curVersionInfo`.
    Promise<> GetLatestVersion();
    Promise<> CheckAndRequestATTracking() { return Promise<>::Resolved(); }

    std::optional<VersionInfo> curVersionInfo;

private:
    static constexpr float kRefreshSeconds = 600;
    static constexpr float kRetrySeconds = 60;

    void OnApplicationFocus(bool focused);
    TimeSpan Stopwatch() const;

    Inject<BackEndClient> _client;
    Inject<SignalBus> _signals;

    std::optional<DateTime> _lastServerTimeUtc;
    TimeSpan _uptimeAtAnswer;
    TimeSpan _focusOutTime;
    float _getServerTimeDelay = kRefreshSeconds;
    double _curTimeForRefresh = 0;
    bool _isRefreshing = false;
};

}  // namespace ww
