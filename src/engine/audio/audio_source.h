#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace ww {

/// One playing of a clip.
struct Voice {
    /// Unique within the run.
    uint64_t id = 0;
    AudioClip clip;
    /// On top of the source's volume.
    float volume = 1;
    /// Seconds into the clip; below 0 while a delayed start is still to come.
    float time = 0;
    bool oneShot = false;
    bool loop = false;
    bool paused = false;
};

/// Plays its own clip, and any number of overlapping one-shots. Volume, pitch, pausing and stopping cover them all.
///
/// Playing is only bookkeeping on the unscaled clock, so it is the same with or without an `AudioOutput` to hear it.
/// A source that is not live is silent.
class AudioSource final : public Component {
public:
    void Describe(Schema& schema) override;

    /// Starts `clip` from its beginning after `delay` real seconds, in place of the last `Play`. An empty clip plays
    /// nothing.
    void Play(float delay = 0);
    void PlayOneShot(AudioClip shot, float volumeScale = 1);
    void Stop() { _voices.clear(); }
    /// Holds what is playing now; what starts later is heard.
    void Pause();
    void UnPause();
    /// Also while a delayed start is still to come, but not while paused.
    bool IsPlaying() const;

    /// Oldest first.
    const std::vector<Voice>& Voices() const { return _voices; }

    AudioClip clip;
    /// May exceed 1.
    float volume = 1;
    /// Also the speed: at 2 a clip takes half its length.
    float pitch = 1;
    /// Whether the next `Play` repeats.
    bool loop = false;
    /// From 0, flat, to 1, which pans with the object and falls silent `maxDistance` away from the listener.
    float spatialBlend = 0;
    float maxDistance = 30;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    void Begin(Voice voice);
    void Advance(float realSeconds);

    std::vector<Voice> _voices;
};

}  // namespace ww
