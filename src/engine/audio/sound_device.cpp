#include "engine/audio/sound_device.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <future>
#include <map>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

namespace engine {
namespace {

constexpr int kChannelCount = 48;

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

/// ALSA writes several lines to the console for every sound card that is not there.
void SilenceAlsa() {
    // It is never closed, or OpenAL would load a fresh copy without the handler.
    void* const alsa = dlopen("libasound.so.2", RTLD_LAZY);
    void* const setHandler = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr;
    if (setHandler) reinterpret_cast<int (*)(decltype(&IgnoreAlsaMessage))>(setHandler)(IgnoreAlsaMessage);
}

/// The context owns the device from here on. Null when either cannot be had.
ALCcontext* MakeContext(ALCdevice* device, const ALCint* attributes) {
    if (!device) return nullptr;
    ALCcontext* const context = alcCreateContext(device, attributes);
    if (!context) alcCloseDevice(device);
    return context;
}

/// OpenAL Soft's limiter catches whatever passes full scale after the mixer's own turn-down, which keeps the
/// sum below it in the first place: only a few samples ever reach it, so it is never heard to squeeze.
constexpr ALCint kLimited[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};

/// OpenAL Soft pans a mono voice to the middle of two speakers at 4.5 dB below its own level on each
/// (measured with a sine through a stereo loopback device), so the listener makes up 3.5 dB of that: a mix
/// that the mixer keeps to its ceiling then peaks a dB below it at the speakers, and music at full volume is
/// within a dB of how loud it was made. The tests' `Memory` device is mono, and loses nothing.
constexpr float kSpeakerGain = 1.5f;

ALCcontext* OpenSpeakers() {
    SilenceAlsa();
    const ALCint attributes[] = {kLimited[0], kLimited[1], 0};
    return MakeContext(alcOpenDevice(nullptr), attributes);
}

ALCcontext* OpenMemory() {
    const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT,
                             ALC_MONO_SOFT,
                             ALC_FORMAT_TYPE_SOFT,
                             ALC_FLOAT_SOFT,
                             ALC_FREQUENCY,
                             AudioClip::kSampleRate,
                             kLimited[0],
                             kLimited[1],
                             0};
    return MakeContext(alcLoopbackOpenDeviceSOFT(nullptr), format);
}

struct Channel {
    ALuint source = 0;
    std::uint64_t voiceId = 0;
    AudioClipPtr clip;  ///< Keeps the buffer that is attached to the source.

    bool IsFree() const {
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        return state != AL_PLAYING;
    }
};

}  // namespace

struct SoundDevice::Backend {
    std::future<ALCcontext*> opening;
    ALCcontext* context = nullptr;
    std::array<Channel, kChannelCount> channels;
    std::map<AudioClipPtr, ALuint> buffers;

    ~Backend() {
        if (opening.valid()) opening.wait();
        if (!IsOpen()) return;
        for (const Channel& channel : channels) alDeleteSources(1, &channel.source);
        for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
        ALCdevice* const device = alcGetContextsDevice(context);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    void Adopt(ALCcontext* opened, float gain) {
        context = opened;
        if (!context) return;
        alcMakeContextCurrent(context);
        alListenerf(AL_GAIN, gain);
        for (Channel& channel : channels) alGenSources(1, &channel.source);
    }

    bool IsOpen() {
        if (opening.valid() && opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            Adopt(opening.get(), kSpeakerGain);
        }
        return context != nullptr;
    }

    const Channel* ChannelOf(std::uint64_t voiceId) const {
        const auto found = std::ranges::find(channels, voiceId, &Channel::voiceId);
        return found == channels.end() ? nullptr : &*found;
    }

    ALuint BufferOf(const AudioClipPtr& clip) {
        if (const auto found = buffers.find(clip); found != buffers.end()) return found->second;
        DropUnusedBuffers();
        ALuint& buffer = buffers[clip];
        alGenBuffers(1, &buffer);
        if (clip->IsMadeInBackground()) {
            const AudioClip::CompactSamples samples = clip->TakeCompactSamples();
            const auto bytes = static_cast<ALsizei>(samples.size() * sizeof(samples[0]));
            alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), bytes, AudioClip::kSampleRate);
        } else {
            const auto bytes = static_cast<ALsizei>(clip->Load().size() * sizeof(float));
            alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, clip->Load().data(), bytes, AudioClip::kSampleRate);
        }
        return buffer;
    }

    void DropUnusedBuffers() {
        std::erase_if(buffers, [](const auto& entry) {
            const bool isUnused = entry.first.use_count() == 1;
            if (isUnused) alDeleteBuffers(1, &entry.second);
            return isUnused;
        });
    }
};

SoundDevice::SoundDevice(Output output) : backend(std::make_unique<Backend>()) {
    setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
    if (output == Output::Memory) {
        backend->Adopt(OpenMemory(), 1.0f);
    } else {
        backend->opening = std::async(std::launch::async, OpenSpeakers);
    }
}

SoundDevice::~SoundDevice() = default;

bool SoundDevice::Start(const Voice& voice) {
    if (!backend->IsOpen() || !voice.clip->IsReady()) return false;
    const auto channel = std::ranges::find_if(backend->channels, &Channel::IsFree);
    if (channel == backend->channels.end()) return false;

    alSourcei(channel->source, AL_BUFFER, static_cast<ALint>(backend->BufferOf(voice.clip)));
    channel->voiceId = voice.id;
    channel->clip = voice.clip;
    Update(voice);
    alSourcef(channel->source, AL_SEC_OFFSET, static_cast<float>(voice.position));
    alSourcePlay(channel->source);
    return true;
}

void SoundDevice::Update(const Voice& voice) {
    const Channel* const channel = backend->ChannelOf(voice.id);
    if (!channel) return;
    alSourcef(channel->source, AL_GAIN, voice.gain);
    alSourcef(channel->source, AL_PITCH, voice.pitch);
    alSourcei(channel->source, AL_LOOPING, voice.loop);
}

void SoundDevice::Stop(std::uint64_t voiceId) {
    if (const Channel* channel = backend->ChannelOf(voiceId)) alSourceStop(channel->source);
}

bool SoundDevice::CanBeHeard() {
    return backend->IsOpen() || backend->opening.valid();
}

AudioClip::Samples SoundDevice::Render(float seconds) {
    AudioClip::Samples samples(static_cast<std::size_t>(seconds * AudioClip::kSampleRate));
    if (backend->IsOpen()) {
        alcRenderSamplesSOFT(alcGetContextsDevice(backend->context), samples.data(),
                             static_cast<ALCsizei>(samples.size()));
    }
    return samples;
}

}  // namespace engine
