#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace ww {

/// Makes the voices of the audio sources heard. It only reads them, so the game runs the same without it.
/// There is one at a time, and it must end before the world does.
class AudioOutput {
public:
    enum class Target { Speakers, Memory };
    static constexpr int kMemoryRate = 44100;

    /// Starts decoding every sound in the background. With no audio device it stays silent.
    explicit AudioOutput(Target target = Target::Speakers);
    ~AudioOutput();

    /// Call after each frame, with the place in the world from which positioned sounds are heard.
    void Present(Vec2 listener);
    /// For `Target::Memory`: what is heard during the next `seconds`, as (left, right) samples.
    std::vector<Vec2> Record(float seconds);

private:
    class Mixer;

    std::unique_ptr<Mixer> _mixer;
};

}  // namespace ww
