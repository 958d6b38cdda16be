/*
 * Reads Ogg Vorbis files through vorbisfile, either to measure one or to decode it whole into
 * 16-bit samples. Both ways pass the same checks on opening, and each call has its own file
 * handle.
 */
#include "engine/audio/ogg_file.h"

#include <bit>
#include <memory>
#include <span>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/core/error.h"

namespace ww {
namespace {

struct Closer {
    void operator()(OggVorbis_File* file) const {
        ov_clear(file);
        delete file;
    }
};

std::unique_ptr<OggVorbis_File, Closer> Open(const std::filesystem::path& path) {
    // Zeroed, because the deleter runs ov_clear on it even when opening fails.
    std::unique_ptr<OggVorbis_File, Closer> file(new OggVorbis_File{});
    if (ov_fopen(path.c_str(), file.get()) != 0 || ov_pcm_total(file.get(), -1) <= 0)
        Fail("{}: not an Ogg Vorbis sound", path.string());
    if (ov_info(file.get(), -1)->channels > 2) Fail("{}: a sound must be mono or stereo", path.string());
    return file;
}

}  // namespace

float OggLength(const std::filesystem::path& path) {
    return static_cast<float>(ov_time_total(Open(path).get(), -1));
}

Waveform DecodeOgg(const std::filesystem::path& path) {
    const auto file = Open(path);
    const vorbis_info& info = *ov_info(file.get(), -1);
    Waveform wave{info.channels, static_cast<int>(info.rate), {}};
    // ov_pcm_total counts each moment once whatever the channels, so 44100 of them in stereo need
    // 88200 values.
    wave.samples.resize(ov_pcm_total(file.get(), -1) * wave.channels);

    constexpr int kBigEndian = std::endian::native == std::endian::big, kSigned = 1;
    // ov_read hands out a small piece per call, so this goes on until the buffer is full.
    for (auto rest = std::as_writable_bytes(std::span(wave.samples)); !rest.empty();) {
        const long bytes = ov_read(file.get(), reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size()),
                                   kBigEndian, sizeof(int16_t), kSigned, nullptr);
        // 0 means the stream ended before its stated length, and a negative value is an error or a
        // gap in the data.
        if (bytes <= 0) Fail("{}: the sound is damaged", path.string());
        rest = rest.subspan(bytes);
    }
    return wave;
}

}  // namespace ww
