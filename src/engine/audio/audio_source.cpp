/*
 * Keeps one source's list of voices and works out how far each has played. Begin adds a voice only
 * when it has a clip and the source is live; AudioSystem then calls Advance on each registered
 * source, which drops voices that have reached the end of their clip.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"

namespace ww {

WW_COMPONENT(AudioSource);

void AudioSource::Describe(Schema& schema) {
    schema.Field("clip", clip);
    schema.Field("volume", volume);
    schema.Field("pitch", pitch);
    schema.Field("loop", loop);
    schema.Field("spatialBlend", spatialBlend);
    schema.Field("maxDistance", maxDistance);
}

void AudioSource::Play(float delay) {
    std::erase_if(_voices, [](const Voice& voice) { return !voice.oneShot; });
    // The delay is held as negative time: after Play(2) the voice starts at -2 and counts up to 0.
    Begin({.clip = clip, .time = -std::max(delay, 0.f), .loop = loop});
}

void AudioSource::PlayOneShot(AudioClip shot, float volumeScale) {
    Begin({.clip = shot, .volume = volumeScale, .oneShot = true});
}

void AudioSource::Pause() {
    for (Voice& voice : _voices) voice.paused = true;
}

void AudioSource::UnPause() {
    for (Voice& voice : _voices) voice.paused = false;
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(_voices, [](const Voice& voice) { return !voice.paused; });
}

void AudioSource::OnEnable() {
    World::Use<AudioSystem>()._sources.push_back(this);
}

void AudioSource::OnDisable() {
    // The voices end here, so enabling the source again does not resume them.
    Stop();
    std::erase(World::Use<AudioSystem>()._sources, this);
}

void AudioSource::Begin(Voice voice) {
    if (!voice.clip || !IsLive()) return;
    voice.id = ++World::Use<AudioSystem>()._voicesStarted;
    _voices.push_back(voice);
}

void AudioSource::Advance(float realSeconds) {
    for (Voice& voice : _voices) {
        if (voice.paused) continue;
        // Waiting runs at plain speed and only the rest of the step at `pitch`: from -0.01 with a
        // step of 0.03 and pitch 2, 0.01 is waited and the voice ends at 0.02 * 2 = 0.04.
        const float waited = std::clamp(-voice.time, 0.f, realSeconds);
        voice.time += waited + (realSeconds - waited) * std::max(pitch, 0.f);
        // Wrapping keeps a looping voice below the clip's length, so the erase below spares it.
        if (voice.loop && voice.time > 0) voice.time = std::fmod(voice.time, voice.clip.Length());
    }
    std::erase_if(_voices, [](const Voice& voice) { return voice.time >= voice.clip.Length(); });
}

}  // namespace ww
