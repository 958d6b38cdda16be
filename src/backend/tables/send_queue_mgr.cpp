/*
 * Passes pause and quit on to the client, polls it each tick and spaces out its reachability
 * checks.
 */
#include "backend/tables/send_queue_mgr.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/device/device.h"
#include "services/client/back_end_client.h"

namespace ww {
namespace {

constexpr float kSecondsBetweenChecks = 0.5f;

}  // namespace

void SendQueueMgr::Initialize() {
    Device::Get().pauseChanged.Subscribe(this, [this](bool paused) { paused ? _client->Pause() : _client->Resume(); });
    Device::Get().quitting.Subscribe(this, [this] { _client->Pause(); });
}

void SendQueueMgr::Tick() {
    _client->Poll();
    // While a check is out, `&&` skips the subtraction, so the half second counts from the answer,
    // not from the request. The countdown starts at 0, which makes the first tick check.
    if (!_isChecking && (_secondsToNextCheck -= Time::RealDelta()) <= 0) CheckReachability();
}

void SendQueueMgr::CheckReachability() {
    _isChecking = true;
    _secondsToNextCheck = kSecondsBetweenChecks;
    // Only `Tick` polls, so this cannot complete after the service is gone.
    _client->CheckReachable([this](bool reachable) {
        _isChecking = false;
        // Only a change reaches the device.
        if (std::exchange(_wasReachable, reachable) != reachable)
            Device::Get().reachability = reachable ? Reachability::LocalNetwork : Reachability::NotReachable;
    });
}

}  // namespace ww
