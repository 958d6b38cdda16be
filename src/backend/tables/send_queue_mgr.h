#pragma once

#include "engine/async/container.h"

namespace ww {

class BackEndClient;

/// Drives the client's request queue: polls it each frame and pauses it with the application. It also tells the
/// `Device` when the service goes out of reach, and comes back.
class SendQueueMgr final : public Service {
public:
    void Initialize() override;
    void Tick() override;

private:
    void CheckReachability();

    Inject<BackEndClient> _client;
    float _secondsToNextCheck = 0;
    bool _isChecking = false;
    bool _wasReachable = true;
};

}  // namespace ww
