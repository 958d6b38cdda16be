#pragma once

#include "data/media/sound_manager.h"

// The four ways in which the battle makes a sound. A path is a folder and a name: "Skill/Kunai2".
namespace ww {

inline void PlayEffect(std::string_view path, float volume = 1, float pitch = 1, float delay = 0) {
    SoundManager::Instance()->Play(path, SoundType::Effect2D, volume, pitch, delay);
}

inline void PlayEffectAt(std::string_view path, Vec2 position, float volume = 1, float pitch = 1) {
    SoundManager::Instance()->PlayBasedLocation(path, SoundType::Effect3D, position, volume, pitch);
}

/// Is still heard when the result screen has muted the effects.
inline void PlayUiSound(std::string_view path) {
    SoundManager::Instance()->Play(path, SoundType::UI);
}

inline void PlayMusic(std::string_view path) {
    SoundManager::Instance()->Play(path, SoundType::Bgm);
}

}  // namespace ww
