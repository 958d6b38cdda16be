/*
 * Plays music on one looping source and effects on one source per clip name, created on first use.
 * A path becomes a clip in GetClip, and the clip then goes to PlayMusic or PlayEffect. Volumes
 * multiply the caller's value by the master volume and by the music or effect setting, which
 * SettingOption refreshes when the preferences change. Effects that start close together are made
 * quieter by a count that SubAfterPlay lowers again.
 */
#include "data/media/sound_manager.h"

#include <cmath>

#include "data/config/global_value.h"
#include "engine/core/log.h"
#include "engine/motion/tween.h"
#include "engine/text/strings.h"
#include "foundation/widgets/button_sound.h"

namespace ww {
namespace {

constexpr std::string_view kRoot = "Sounds/";
constexpr std::string_view kInterfaceMark = " (UI)";
constexpr float kDipSeconds = 0.1f;
constexpr float kWorldBlend = 0.5f;
constexpr float kHearingDistance = 30;

/// By the clip's name, whatever its folder.
std::string EffectKey(AudioClip clip, SoundType soundType) {
    // The mark keeps an interface sound apart from a world sound of the same clip: "click" and
    // "click (UI)" get separate sources. PauseAll also tells them apart by it.
    return clip.Name().append(soundType == SoundType::UI ? kInterfaceMark : "");
}

Tween Fade(AudioSource& source, float volume, float duration, float delay = 0) {
    // Unscaled time lets a fade run on while the game's time is slowed or stopped.
    return TweenField(source, &AudioSource::volume, volume, duration).SetDelay(delay).SetUnscaled();
}

}  // namespace

WW_COMPONENT(SoundManager);

Ref<SoundManager> SoundManager::Instance() {
    return PerRun<Ref<SoundManager>>();
}

void SoundManager::Awake() {
    // The first manager stays. A later one leaves before it subscribes, or button sounds would
    // play twice.
    if (Instance()) return Self().Destroy();
    PerRun<Ref<SoundManager>>() = this;
    Self().KeepAcrossScenes();
    _bgmAudioSource = &Object::Create("BGM", &Self()).Add<AudioSource>();
    GlobalValue::Get().OnGlobalValueUpdated.Subscribe(this, &SoundManager::SettingOption);
    ButtonSound::OnPlay().Subscribe(this, [this](const std::string& path) { Play(path, SoundType::UI); });
}

void SoundManager::Play(std::string_view path, SoundType soundType, float volume, float pitch, float delay) {
    // The exchange stores the new path and compares the old one in a single step. Asking for the
    // same music again does not restart it.
    if (soundType == SoundType::Bgm && std::exchange(_prevBGM, path) == path) return;
    Play(GetClip(path, soundType), soundType, volume, pitch, delay);
}

void SoundManager::Play(AudioClip clip, SoundType soundType, float volume, float pitch, float delay) {
    // An empty clip still reaches PlayMusic, which stops the current track. For an effect it does
    // nothing.
    if (soundType == SoundType::Bgm)
        PlayMusic(clip, volume, delay);
    else if (clip)
        PlayEffect(clip, soundType, volume, pitch, delay);
}

void SoundManager::PlayBasedLocation(std::string_view path, SoundType soundType, Vec2 playPos, float volume,
                                     float pitch, float delay) {
    const AudioClip clip = GetClip(path, soundType);
    if (!clip) return;
    // The source must be placed before the play, because PlayEffect captures its position for a
    // delayed start.
    EffectFor(clip, soundType).source->SetPosition(playPos);
    Play(clip, soundType, volume, pitch, delay);
}

void SoundManager::Stop(std::string_view path, SoundType soundType) {
    if (const auto source = FindSource(path, soundType); source && source->IsPlaying()) source->Stop();
}

AudioClip SoundManager::GetClip(std::string_view path, SoundType soundType) {
    // Cuts everything up to and including the root folder, so "Sounds/UI/click" and "UI/click"
    // share one cache entry.
    if (const size_t root = path.find(kRoot); root != std::string_view::npos) path.remove_prefix(root + kRoot.size());
    if (const AudioClip* cached = _audioClips.Find(path)) return *cached;
    const AudioClip clip = AudioClip::Find(path);
    if (!clip) Log::Write(Log::Level::Error, fmt::format("there is no sound '{}'", path));
    // A missing effect is cached as well, so its error is logged once until the cache is cleared.
    // Music is looked up anew for each request.
    if (soundType != SoundType::Bgm) _audioClips.Add(std::string(path), clip);
    return clip;
}

void SoundManager::ChangeVolume(std::string_view path, float newVolume, float duration, float delay) {
    // Effect3D stands here for every kind but UI, since EffectKey marks UI alone.
    if (const auto source = FindSource(path, Contains(path, "UI/") ? SoundType::UI : SoundType::Effect3D))
        Fade(*source, _finalMasterVolume * newVolume, duration, delay).SetEase(Ease::OutCirc);
}

void SoundManager::ChangeBGMVolume(float newVolume, float duration, bool reset, float delay) {
    // Copies the arguments, because with a reset this runs after the dip, when the call has long
    // returned. The delay then counts from the end of the dip.
    const auto fade = [=, this] {
        Fade(*_bgmAudioSource, _finalMasterVolume * newVolume, duration, delay);
        BGMVolume = newVolume;
    };
    if (!GlobalValue::Get().IsBgm)
        _bgmAudioSource->volume = 0;
    else if (reset)
        Fade(*_bgmAudioSource, 0, kDipSeconds).OnComplete(this, fade);
    else
        fade();
}

void SoundManager::ToggleBGM(bool isOn) {
    // The master volume also scales effects, so switching off makes effects requested later silent
    // too.
    _bgmAudioSource->volume = isOn ? BGMVolume : 0;
    _finalMasterVolume = isOn ? 1 : 0;
}

void SoundManager::PauseAll() {
    // What an earlier call paused stays listed, or it would never be resumed.
    for (const auto& [key, effect] : _effects) {
        // Interface sounds play on during a pause, so that menus keep their clicks.
        if (!effect.source->IsPlaying() || Contains(key, kInterfaceMark)) continue;
        effect.source->Pause();
        _pauseList.push_back(effect.source);
    }
}

void SoundManager::Resume() {
    // Empties the list before resuming. A source destroyed in the meantime is skipped.
    for (const auto& source : std::exchange(_pauseList, {}))
        if (source) source->UnPause();
}

void SoundManager::SetMuteSfx(bool mute) {
    _muteSfx = mute;
    if (mute)
        for (const auto& [key, effect] : _effects) effect.source->Stop();
}

void SoundManager::ClearOnlySFX() {
    // Sources, clips and the pause list go together, since the list refers to the sources
    // destroyed here.
    for (const auto& [key, effect] : _effects) effect.source->Self().Destroy();
    _effects.Clear();
    _audioClips.Clear();
    _pauseList.clear();
}

void SoundManager::Clear() {
    _bgmAudioSource->Stop();
    ClearOnlySFX();
}

void SoundManager::SettingOption() {
    BGMVolume = GlobalValue::Get().IsBgm ? 1 : 0;
    EffectVolume = GlobalValue::Get().IsSfx ? 1 : 0;
}

void SoundManager::PlayMusic(AudioClip clip, float volume, float delay) {
    AudioSource& music = *_bgmAudioSource;
    music.Stop();
    music.loop = true;
    // With music switched off the track still starts, at volume 0, so ChangeBGMVolume can raise it
    // later.
    music.volume = BGMVolume * _finalMasterVolume * volume;
    music.clip = clip;
    music.Play(delay);
}

void SoundManager::PlayEffect(AudioClip clip, SoundType soundType, float volume, float pitch, float delay) {
    Effect& effect = EffectFor(clip, soundType);
    // Muting holds back new effects but lets interface sounds through.
    if (_muteSfx && soundType != SoundType::UI) return;

    AudioSource* source = effect.source.Get();
    source->pitch = pitch;
    // Halves the level for each recent play of the same key, so that a burst does not add up to a
    // roar. At 0.8 the first three plays get 0.8, 0.4 and 0.2.
    const float level = std::ldexp(_finalMasterVolume * volume * EffectVolume, -effect.recentPlays);
    // Another request may move the shared source before a delayed play begins.
    const auto play = [source, clip, level, position = source->Position()] {
        source->SetPosition(position);
        source->PlayOneShot(clip, level);
    };
    if (delay > 0)
        CallAfter(source, Seconds(delay), play);
    else
        play();

    // Counts the request at once, even when its sound is delayed. SubAfterPlay takes it back two
    // frames later.
    ++effect.recentPlays;
    source->StartRoutine(SubAfterPlay(EffectKey(clip, soundType)));
}

SoundManager::Effect& SoundManager::EffectFor(AudioClip clip, SoundType soundType) {
    const std::string key = EffectKey(clip, soundType);
    if (Effect* effect = _effects.Find(key)) return *effect;

    auto& source = Object::Create(key, &Self()).Add<AudioSource>();
    source.clip = clip;
    // Set only when the source is made, so the first non-interface kind to use a clip decides
    // whether its source is spatial.
    if (soundType == SoundType::Effect3D) {
        source.maxDistance = kHearingDistance;
        source.spatialBlend = kWorldBlend;
    }
    return _effects.Add(key, {&source});
}

Ref<AudioSource> SoundManager::FindSource(std::string_view path, SoundType soundType) {
    const AudioClip clip = GetClip(path, soundType);
    // Looks up without creating, so a sound that has not been played gives an empty reference.
    return clip ? _effects.ValueOr(EffectKey(clip, soundType)).source : nullptr;
}

// Runs on the effect's source, so that it cannot lower the count of a source made after a clearing.
Routine SoundManager::SubAfterPlay(std::string key) {
    co_await NextFrame();
    co_await NextFrame();
    --_effects.At(key).recentPlays;
}

}  // namespace ww
