#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/world.h"

namespace ww {

class AudioSource;

/// Moves every voice on. It runs as a frame begins, so that even a sound shorter than the frame that started it is
/// still there for the output to pick up.
class AudioSystem final : public System {
public:
    AudioSystem() : System({Phase::Input}) {}

    void Run(Phase) override;

    /// The live sources.
    const std::vector<AudioSource*>& Sources() const { return _sources; }

private:
    friend class AudioSource;

    std::vector<AudioSource*> _sources;
    uint64_t _voicesStarted = 0;
};

}  // namespace ww
