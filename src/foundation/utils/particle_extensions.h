/*
 * Removes a particle system's particles and stops it in one call.
 */
#pragma once

#include "engine/render/particle_system.h"

namespace ww {

struct ParticleExtensions {
    static void StopAndClear(ParticleSystem& particles) {
        particles.Clear();
        particles.Stop();
    }
};

}  // namespace ww
