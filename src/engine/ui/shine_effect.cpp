/*
 * Runs a clock through a sweep and a pause, and writes the sweep's progress to the image; an empty
 * _elapsed means stopped.
 */
#include "engine/ui/shine_effect.h"

#include "engine/ui/image.h"

namespace ww {

WW_COMPONENT(ShineEffect);

void ShineEffect::Describe(Schema& schema) {
    schema.Field("duration", duration);
    schema.Field("pause", pause);
    schema.Field("loop", loop);
    schema.Field("playOnEnable", playOnEnable);
    schema.Handler("Play", this, &ShineEffect::Play);
    schema.Handler("Stop", this, &ShineEffect::Stop);
}

void ShineEffect::Play() {
    _elapsed = 0.f;
    Show();
}

void ShineEffect::Stop() {
    _elapsed.reset();
    Show();
}

void ShineEffect::OnEnable() {
    if (playOnEnable) Play();
}

void ShineEffect::Update() {
    if (!_elapsed) return;
    *_elapsed += Time::RealDelta();
    if (*_elapsed >= duration && !loop) return Stop();
    if (*_elapsed >= duration + pause) _elapsed = 0.f;
    Show();
}

void ShineEffect::Show() {
    // Halfway through the duration this is 0.5. It is 0 in the pause and when stopped, and a
    // duration of 0 never reaches the division.
    Get<Image>()->shine = _elapsed && *_elapsed < duration ? *_elapsed / duration : 0;
}

}  // namespace ww
