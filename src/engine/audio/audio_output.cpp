#include "engine/audio/audio_output.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <map>
#include <thread>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/ogg_file.h"
#include "engine/core/log.h"
#include "engine/device/device.h"

namespace ww {
namespace {

/// A voice beyond these waits for a free channel, and is then heard from where it has got to.
constexpr int kChannelCount = 96;
constexpr float kLoudestGain = 4;
/// A sound this far to the side, as a share of its source's `maxDistance`, is panned all the way.
constexpr float kFullPanShare = 0.5f;

struct CloseDevice {
    void operator()(ALCdevice* device) const { alcCloseDevice(device); }
};

struct DestroyContext {
    void operator()(ALCcontext* context) const {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
};

/// The current OpenAL context, unless no device could be opened.
struct Connection {
    explicit Connection(AudioOutput::Target target) {
        static constexpr ALCint kMemoryFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                                   ALC_STEREO_SOFT,
                                                   ALC_FORMAT_TYPE_SOFT,
                                                   ALC_FLOAT_SOFT,
                                                   ALC_FREQUENCY,
                                                   AudioOutput::kMemoryRate,
                                                   0};
        const bool inMemory = target == AudioOutput::Target::Memory;
        device.reset(inMemory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
        if (device) context.reset(alcCreateContext(device.get(), inMemory ? kMemoryFormat : nullptr));
        if (context) alcMakeContextCurrent(context.get());
    }

    std::unique_ptr<ALCdevice, CloseDevice> device;
    std::unique_ptr<ALCcontext, DestroyContext> context;
};

/// Every clip as an OpenAL buffer. Decoding a piece of music takes several frames, so a thread does it ahead of need.
class Buffers {
public:
    Buffers() {
        std::vector<std::shared_future<Waveform>> jobs;
        for (const AudioClip clip : AudioClip::All()) jobs.push_back(EntryOf(clip).waveform);
        _preloader = std::jthread([jobs = std::move(jobs)](std::stop_token stop) {
            for (const auto& job : jobs)
                if (!stop.stop_requested()) job.wait();
        });
    }

    ~Buffers() {
        for (const auto& [path, entry] : _entries) alDeleteBuffers(1, &entry.buffer);
    }

    /// Decodes the clip here and now if the thread has not got to it. A damaged one is reported once and is silent.
    ALuint Of(AudioClip clip) {
        Entry& entry = EntryOf(clip);
        if (const auto job = std::move(entry.waveform); job.valid()) {
            Guarded("audio", [&] {
                const Waveform& wave = job.get();
                alGenBuffers(1, &entry.buffer);
                alBufferData(entry.buffer, wave.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                             wave.samples.data(), static_cast<ALsizei>(wave.samples.size() * sizeof(int16_t)),
                             wave.rate);
            });
        }
        return entry.buffer;
    }

private:
    struct Entry {
        /// Let go of once it is in the buffer.
        std::shared_future<Waveform> waveform;
        ALuint buffer = AL_NONE;
    };

    Entry& EntryOf(AudioClip clip) {
        const auto [entry, isNew] = _entries.try_emplace(clip.Path());
        if (isNew) entry->second.waveform = std::async(std::launch::deferred, DecodeOgg, clip.File());
        return entry->second;
    }

    std::map<std::string, Entry> _entries;
    std::jthread _preloader;
};

/// Sets a channel's level and direction. OpenAL's own distances are not used, because it cannot blend them with flat.
void Aim(ALuint channel, const AudioSource& source, float volume, Vec2 listener) {
    float gain = source.volume * volume, pan = 0;
    if (source.spatialBlend > 0 && source.maxDistance > 0) {
        const Vec2 offset = (source.Position() - listener) / source.maxDistance;
        gain *= 1 - source.spatialBlend * std::min(glm::length(offset), 1.f);
        pan = std::clamp(offset.x / kFullPanShare, -1.f, 1.f) * std::min(source.spatialBlend, 1.f);
    }
    alSourcef(channel, AL_GAIN, std::max(gain, 0.f));
    alSource3f(channel, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));
}

}  // namespace

/// Lends a channel, which OpenAL calls a source, to each voice.
class AudioOutput::Mixer {
public:
    explicit Mixer(Connection connection) : _connection(std::move(connection)), _free(kChannelCount) {
        alDistanceModel(AL_NONE);
        alGenSources(kChannelCount, _free.data());
        for (const ALuint channel : _free) {
            alSourcef(channel, AL_MAX_GAIN, kLoudestGain);
            alSourcei(channel, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        }
    }

    ~Mixer() {
        for (const auto& [voice, loan] : _loans) _free.push_back(loan.channel);
        alDeleteSources(kChannelCount, _free.data());
    }

    ALCdevice* Handle() const { return _connection.device.get(); }

    void Present(Vec2 listener) {
        alListenerf(AL_GAIN, Device::Get().Paused() ? 0 : 1);
        for (const AudioSource* source : World::Use<AudioSystem>().Sources())
            for (const Voice& voice : source->Voices())
                if (voice.time >= 0) Mirror(*source, voice, listener);
        ReclaimEnded();
    }

private:
    struct Loan {
        ALuint channel;
        /// A new loan counts as paused, so that it starts the way it resumes.
        bool paused = true;
        bool seen = true;
    };

    void Mirror(const AudioSource& source, const Voice& voice, Vec2 listener) {
        Loan* loan = LoanFor(voice);
        if (!loan) return;
        loan->seen = true;
        Aim(loan->channel, source, voice.volume, listener);
        alSourcef(loan->channel, AL_PITCH, std::max(source.pitch, 0.f));
        if (std::exchange(loan->paused, voice.paused) == voice.paused) return;
        if (voice.paused) return alSourcePause(loan->channel);
        // Seeking also keeps a channel that had just run out from starting over.
        alSourcef(loan->channel, AL_SEC_OFFSET, voice.time);
        alSourcePlay(loan->channel);
    }

    /// Null while every channel is taken.
    Loan* LoanFor(const Voice& voice) {
        if (const auto known = _loans.find(voice.id); known != _loans.end()) return &known->second;
        if (_free.empty()) return nullptr;
        const ALuint channel = _free.back();
        _free.pop_back();
        alSourcei(channel, AL_BUFFER, static_cast<ALint>(_buffers.Of(voice.clip)));
        alSourcei(channel, AL_LOOPING, voice.loop);
        return &_loans.emplace(voice.id, Loan{channel}).first->second;
    }

    void ReclaimEnded() {
        for (auto entry = _loans.begin(); entry != _loans.end();) {
            Loan& loan = entry->second;
            if (std::exchange(loan.seen, false)) {
                ++entry;
                continue;
            }
            alSourceStop(loan.channel);
            _free.push_back(loan.channel);
            entry = _loans.erase(entry);
        }
    }

    Connection _connection;
    Buffers _buffers;
    std::vector<ALuint> _free;
    /// By voice id.
    std::map<uint64_t, Loan> _loans;
};

AudioOutput::AudioOutput(Target target) {
    if (Connection connection(target); connection.context)
        _mixer = std::make_unique<Mixer>(std::move(connection));
    else
        Log::Info("no audio device: playing silently");
}

AudioOutput::~AudioOutput() = default;

void AudioOutput::Present(Vec2 listener) {
    if (_mixer) _mixer->Present(listener);
}

std::vector<Vec2> AudioOutput::Record(float seconds) {
    std::vector<Vec2> samples(RoundToInt(seconds * kMemoryRate), Vec2{0, 0});
    if (_mixer) alcRenderSamplesSOFT(_mixer->Handle(), samples.data(), static_cast<ALCsizei>(samples.size()));
    return samples;
}

}  // namespace ww
