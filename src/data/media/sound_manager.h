#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/ordered_map.h"

namespace ww {

/// Plays the music and every effect, by path: "InGame/Coin". The plays of one effect share one source, and each that
/// is asked for within two frames of another is half as loud again, so that a burst does not add up. Fades run on real
/// time. A path without a sound is logged and plays nothing.
class SoundManager final : public Component {
public:
    WW_MEMBER_ENUM(SoundType, Bgm, Effect3D, Effect2D, UI, MaxCount);

    /// The first that woke; it outlives scenes, and any later one destroys its object.
    static Ref<SoundManager> Instance();

    void Awake() override;

    /// Music that was asked for last is not started again. An effect's `delay` is in scaled time.
    void Play(std::string_view path, SoundType soundType, float volume = 1, float pitch = 1, float delay = 0);
    void Play(AudioClip clip, SoundType soundType, float volume = 1, float pitch = 1, float delay = 0);
    void PlayBasedLocation(std::string_view path, SoundType soundType, Vec2 playPos, float volume = 1, float pitch = 1,
                           float delay = 0);
    void Stop(std::string_view path, SoundType soundType);
    AudioClip GetClip(std::string_view path, SoundType soundType);

    /// The level stays with the effect until the next change or clearing.
    void ChangeVolume(std::string_view path, float newVolume, float duration = 0.25f, float delay = 0);
    /// With `reset` the music first dips to silence.
    void ChangeBGMVolume(float newVolume = 0, float duration = 0.25f, bool reset = false, float delay = 0);
    /// The master switch: off silences the music at once, and every effect that starts afterwards. To switch the music
    /// alone, set `BGMVolume` and call this with true.
    void ToggleBGM(bool isOn);

    /// These leave the music and the interface's sounds alone.
    void PauseAll();
    void Resume();

    /// While set, only the interface's sounds start. Setting it stops all effects.
    bool MuteSfx() const { return _muteSfx; }
    void SetMuteSfx(bool mute);

    /// Ends all effects, also those that still wait out a delay.
    void ClearOnlySFX();
    void Clear();

    /// Takes the two volumes from the preferences. The music that is playing keeps its level.
    void SettingOption();

    /// Both are 0 until the preferences are next loaded or saved.
    float BGMVolume = 0;
    float EffectVolume = 0;

private:
    struct Effect {
        Ref<AudioSource> source;
        /// The plays asked for within the last two frames.
        int recentPlays = 0;
    };

    void PlayMusic(AudioClip clip, float volume, float delay);
    void PlayEffect(AudioClip clip, SoundType soundType, float volume, float pitch, float delay);
    Effect& EffectFor(AudioClip clip, SoundType soundType);
    /// Empty when the effect has not been played since the last clearing.
    Ref<AudioSource> FindSource(std::string_view path, SoundType soundType);
    Routine SubAfterPlay(std::string key);

    Ref<AudioSource> _bgmAudioSource;
    OrderedMap<std::string, AudioClip> _audioClips;
    OrderedMap<std::string, Effect> _effects;
    std::vector<Ref<AudioSource>> _pauseList;
    float _finalMasterVolume = 1;
    bool _muteSfx = false;
    std::string _prevBGM;
};

using SoundType = SoundManager::SoundType;

}  // namespace ww
