/*
 * Flies each rocket through one tween sequence: a delay, the climb with its trail, the burst, and
 * a wait before the next round. A looping rocket starts its next round itself by calling Launch
 * again when the sequence ends. `_stopAll` is read just at that point, so a stop lets the current
 * flight finish, and LaunchAll has to clear the flag first.
 */
#include "battle/treasure/firework_launcher.h"

#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "engine/ui/rect_transform.h"

namespace ww {

WW_COMPONENT(FireworkLauncher);

void FireworkLauncher::FireworkInfo::Describe(Schema& schema) {
    schema.Field("rocket", rocket);
    schema.Field("launchParticle", launchParticle);
    schema.Field("burstParticle", burstParticle);
    schema.Field("startHeight", startHeight);
    schema.Field("endHeight", endHeight);
    schema.Field("delay", delay);
    schema.Field("duration", duration);
    schema.Field("endDuration", endDuration);
}

void FireworkLauncher::Describe(Schema& schema) {
    schema.Field("fireworkInfos", _fireworkInfos);
}

void FireworkLauncher::LaunchAll(bool isLoop) {
    _stopAll = false;
    for (size_t i = 0; i < _fireworkInfos.size(); ++i) Launch(i, isLoop);
}

void FireworkLauncher::Launch(size_t index, bool isLoop) {
    FireworkInfo& info = _fireworkInfos.at(index);
    // The column is drawn once per launch and captured by value, so a rocket climbs straight and
    // each round gets a new column. `info` is captured by reference: the vector must not be
    // resized during a flight.
    const auto place = [&info, x = Random::Range(0.2f, 0.8f)](float height) {
        info.rocket->SetAnchors({{x, height}, {x, height}});
        info.rocket->SetAnchoredPosition({});
    };
    const auto burst = [&info] {
        info.launchParticle->Stop();
        info.burstParticle->Play();
    };
    const auto land = [this, &info, index, isLoop] {
        isLoop && !_stopAll ? Launch(index, isLoop) : info.rocket->Self().SetActive(false);
    };

    // Ends a flight that is still running, or two sequences would move the same rocket.
    info.flight.Kill();
    info.launchParticle->Stop();
    info.rocket->Self().SetActive(true);
    place(info.startHeight);
    info.flight =
        Sequence(*this)
            .AppendInterval(info.delay)
            .AppendCall([&info] { info.launchParticle->Play(); })
            .Append(TweenFloat(*this, info.startHeight, info.endHeight, info.duration, place).SetEase(Ease::OutCirc))
            .AppendCall(burst)
            .AppendInterval(info.endDuration)
            .SetUnscaled()
            .OnComplete(this, land);
}

}  // namespace ww
