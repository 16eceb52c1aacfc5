#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/services.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float kLowestPitch = 0.01f;
constexpr float kHighestPitch = 10.0f;

/// Never reset, since a device may serve one engine after another.
std::uint64_t lastVoiceId = 0;

void Tune(Voice& voice, float gain, float pitch) {
    voice.gain = std::isnan(gain) ? 0.0f : Clamp01(gain);
    voice.pitch = std::isnan(pitch) ? 1.0f : Clamp(pitch, kLowestPitch, kHighestPitch);
}

void Advance(Voice& voice, float seconds) {
    voice.position += seconds * voice.pitch;
    if (voice.loop && voice.clip->Length() > 0.0f)
        voice.position = std::fmod(voice.position, voice.clip->Length());
}

bool HasEnded(const Voice& voice) {
    return voice.position >= voice.clip->Length();
}

}  // namespace

std::uint64_t Mixer::Start(const AudioSource& source) {
    Playback& playback = Add(source.clip);
    playback.source = &source;
    return playback.id;
}

void Mixer::StartOnce(AudioClipPtr clip, float volume, float pitch) {
    const auto twin = std::ranges::find_if(
        playbacks, [&](const Playback& other) { return other.isNew && !other.source && other.clip == clip; });
    if (twin == playbacks.end()) {
        Tune(Add(std::move(clip)), volume, pitch);
    } else if (volume > twin->gain) {
        Tune(*twin, volume, pitch);
    }
}

void Mixer::Stop(std::uint64_t voiceId) {
    std::erase_if(playbacks, [&](const Playback& playback) { return playback.id == voiceId; });
    if (auto* device = FindService<SoundDevice>()) device->Stop(voiceId);
}

void Mixer::StopOnce() {
    auto* const device = FindService<SoundDevice>();
    std::erase_if(playbacks, [&](const Playback& playback) {
        if (playback.source) return false;
        if (device) device->Stop(playback.id);
        return true;
    });
}

bool Mixer::IsPlaying(std::uint64_t voiceId) const {
    return std::ranges::find(playbacks, voiceId, &Playback::id) != playbacks.end();
}

void Mixer::Run(Phase phase) {
    if (phase != Phase::Effects) return;
    for (Playback& playback : playbacks) {
        if (playback.source) TakeSettings(playback);
        if (!std::exchange(playback.isNew, false)) Advance(playback, time::UnscaledDelta());
    }
    if (auto* device = FindService<SoundDevice>()) SendTo(*device);
    // The device runs a little behind, so a voice that has come to its end is left to ring out there.
    std::erase_if(playbacks, HasEnded);
}

void Mixer::SendTo(SoundDevice& device) {
    for (Playback& playback : playbacks) {
        if (playback.isOnDevice) {
            device.Update(playback);
        } else if (!HasEnded(playback)) {
            playback.isOnDevice = device.Start(playback);
        }
    }
}

Mixer::Playback& Mixer::Add(AudioClipPtr clip) {
    Playback& playback = playbacks.emplace_back();
    playback.id = ++lastVoiceId;
    playback.clip = std::move(clip);
    return playback;
}

void Mixer::TakeSettings(Playback& playback) const {
    const AudioSource& source = *playback.source;
    float nearness = 1.0f;
    if (source.range > 0.0f && !listeners.empty()) {
        const glm::vec3 ear = listeners.back()->GetTransform().Position();
        nearness = InverseLerp(source.range, 0.0f, glm::distance(ear, source.GetTransform().Position()));
    }
    Tune(playback, source.volume * nearness, source.pitch);
    playback.loop = source.loop;
}

}  // namespace engine
