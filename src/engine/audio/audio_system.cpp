/*
 * Advances the voices of each registered source by the frame's unscaled time.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/audio_source.h"

namespace ww {

void AudioSystem::Run(Phase) {
    for (AudioSource* source : _sources) source->Advance(Time::RealDelta());
}

}  // namespace ww
