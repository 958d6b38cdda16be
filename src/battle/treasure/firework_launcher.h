#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/component.h"

namespace ww {

class ParticleSystem;
class RectTransform;

/// Sends rockets up its rectangle, on real time.
class FireworkLauncher : public Component {
public:
    void Describe(Schema& schema) override;

    void LaunchAll(bool isLoop);
    void Launch(size_t index, bool isLoop);
    /// The rockets that are on their way still burst.
    void StopAll() { _stopAll = true; }

private:
    struct FireworkInfo {
        void Describe(Schema& schema);

        Ref<RectTransform> rocket;
        Ref<ParticleSystem> launchParticle, burstParticle;
        /// As fractions of the parent's height.
        float startHeight = 0, endHeight = 0.8f;
        /// Seconds before the launch, of the flight, and after it.
        float delay = 0, duration = 0.6f, endDuration = 1;
        Tween flight;
    };

    std::vector<FireworkInfo> _fireworkInfos;
    bool _stopAll = false;
};

}  // namespace ww
