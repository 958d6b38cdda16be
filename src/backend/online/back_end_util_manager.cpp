/*
 * Derives the server's time from the last answer plus the device uptime that has passed since.
 * Tick counts frame time towards the next request, and focus changes add the time spent away.
 */
#include "backend/online/back_end_util_manager.h"

#include <algorithm>

#include "backend/reply.h"
#include "backend/signals.h"
#include "engine/core/clock.h"
#include "engine/device/device.h"
#include "engine/text/number_text.h"
#include "services/client/back_end_client.h"
#include "services/client/typed_value.h"

namespace ww {

void BackEndUtilManager::Initialize() {
    Device::Get().focusChanged.Subscribe(this, &BackEndUtilManager::OnApplicationFocus);
}

void BackEndUtilManager::Tick() {
    // While a request is running the first test ends the line, so no time is counted and no second
    // request starts.
    if (_isRefreshing || (_curTimeForRefresh += Time::Delta()) < _getServerTimeDelay) return;
    _isRefreshing = true;
    // Runs on success and on failure alike; without it _isRefreshing would stay set and Tick would
    // never ask again.
    const auto countAgain = [this](float delay) {
        _getServerTimeDelay = delay;
        _curTimeForRefresh = 0;
        _isRefreshing = false;
    };
    GetServerTimeFirst().Then(this, [=] { countAgain(kRefreshSeconds); }).Catch(this, [=] {
        countAgain(kRetrySeconds);
    });
}

DateTime BackEndUtilManager::GetServerUtcTime(bool withMilliseconds) const {
    if (!_lastServerTimeUtc) return Clock::UtcNow();
    // Cuts off the finer part: 12:00:05.678 becomes 12:00:05, or keeps its .678 when milliseconds
    // are wanted.
    const int64_t ticks = (*_lastServerTimeUtc + Stopwatch()).Ticks();
    return DateTime::FromTicks(ticks - ticks % (withMilliseconds ? TimeSpan::kMillisecond : TimeSpan::kSecond));
}

Promise<DateTime> BackEndUtilManager::GetServerTimeFirst() {
    const Reply reply("서버 타임 불러오기 실패!");
    _client->GetServerTime(reply);
    return reply.Then(this, [this](const BackEndAnswer& answer) {
        const DateTime time = DateTime::Parse(PlainText(answer.value.at("utcTime")));
        // Time and uptime are stored together, before the signal, so listeners that ask for the
        // time already get the new one.
        _lastServerTimeUtc = time;
        _uptimeAtAnswer = Clock::Uptime();
        _signals->Fire(ServerUtcTimeSignal{time});
        return time;
    });
}

Promise<> BackEndUtilManager::GetLatestVersion() {
    const Reply reply("LatestVersion");
    _client->GetLatestVersion(reply);
    return reply.Then(this, [this](const BackEndAnswer& answer) {
        curVersionInfo = {PlainText(answer.value.at("version")), ParseInt(PlainText(answer.value.at("type")))};
    });
}

void BackEndUtilManager::OnApplicationFocus(bool focused) {
    // Losing focus at 40 s and regaining it at 340 s adds 300. An answer in between restarts the
    // stopwatch and can make the difference negative, hence the floor of 0.
    if (focused)
        _curTimeForRefresh += std::max(ToInt((Stopwatch() - _focusOutTime).TotalSeconds()), 0);
    else
        _focusOutTime = Stopwatch();
}

TimeSpan BackEndUtilManager::Stopwatch() const {
    return _lastServerTimeUtc ? Clock::Uptime() - _uptimeAtAnswer : TimeSpan();
}

}  // namespace ww
