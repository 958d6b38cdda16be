#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace ww {

/// Decoded sound; the two channels of stereo alternate.
struct Waveform {
    int channels = 0;
    int rate = 0;
    std::vector<int16_t> samples;
};

/// Seconds, without decoding. Throws unless the file is mono or stereo Ogg Vorbis, as does `DecodeOgg`.
float OggLength(const std::filesystem::path& path);
/// May be called on any thread.
Waveform DecodeOgg(const std::filesystem::path& path);

}  // namespace ww
