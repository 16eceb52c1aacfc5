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

template <typename Playback>
void Tune(Playback& playback, float gain, float pitch) {
    playback.level = std::isnan(gain) ? 0.0f : Clamp01(gain);
    playback.pitch = std::isnan(pitch) ? 1.0f : Clamp(pitch, kLowestPitch, kHighestPitch);
}

void Advance(Voice& voice, float seconds) {
    voice.position += seconds * voice.pitch;
    if (voice.loop && voice.clip->Length() > 0.0f)
        voice.position = std::fmod(voice.position, voice.clip->Length());
}

/// Variants of a sound share its name.
bool IsSameSound(const AudioClip& a, const AudioClip& b) {
    return &a == &b || a.Name() == b.Name();
}

float Squared(float value) {
    return value * value;
}

bool HasEnded(const Voice& voice) {
    return voice.position >= voice.clip->Length();
}

/// Whether `a` should give way before `b`.
template <typename Playback>
bool GivesWayBefore(const Playback& a, const Playback& b) {
    if (a.clip->priority != b.clip->priority) return a.clip->priority < b.clip->priority;
    if (a.level != b.level) return a.level < b.level;
    return a.id < b.id;
}

}  // namespace

std::uint64_t Mixer::Start(const AudioSource& source) {
    Playback& playback = Add(source.clip);
    playback.source = &source;
    TakeSettings(playback);
    return playback.id;
}

void Mixer::StartOnce(AudioClipPtr clip, float volume, float pitch, std::optional<glm::vec3> place,
                      float range) {
    if (place) volume *= Nearness(*place, range);
    if (volume <= 0.0f) return;
    const auto twin = std::ranges::find_if(playbacks, [&](const Playback& other) {
        return other.isNew && !other.source && IsSameSound(*other.clip, *clip);
    });
    if (twin == playbacks.end()) {
        Tune(Add(std::move(clip)), volume, pitch);
    } else if (volume > twin->level) {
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
    ++turn;
    for (Playback& playback : playbacks) {
        if (playback.source) TakeSettings(playback);
        const bool held = std::exchange(playback.isHeld, false);
        if (!std::exchange(playback.isNew, false) && !held) Advance(playback, time::UnscaledDelta());
    }
    // The device runs a little behind, so a voice that has come to its end is left to ring out there.
    std::erase_if(playbacks, HasEnded);
    KeepToCaps();
    if (auto* device = FindService<SoundDevice>()) {
        const float before = busGain;
        TurnDown(time::UnscaledDelta());
        SendTo(*device, busGain < before * kSuddenTurnDown);
    }
}

void Mixer::SendTo(SoundDevice& device, bool turningDown) {
    for (Playback& playback : playbacks) {
        playback.gain = playback.level * busGain;
        if (playback.isOnDevice) {
            device.Update(playback);
        } else if (turningDown && !playback.wasHeld) {
            // The device eases what plays already down over its next turn, but would start this at once:
            // it waits a frame, from its beginning, for the others to be down.
            playback.isHeld = playback.wasHeld = true;
        } else {
            playback.isOnDevice = device.Start(playback);
        }
    }
}

Mixer::Playback& Mixer::Add(AudioClipPtr clip) {
    Playback& playback = playbacks.emplace_back();
    playback.id = ++lastVoiceId;
    playback.startTurn = turn;
    playback.clip = std::move(clip);
    return playback;
}

void Mixer::TakeSettings(Playback& playback) const {
    const AudioSource& source = *playback.source;
    const float nearness = Nearness(source.GetTransform().Position(), source.range);
    Tune(playback, source.volume * nearness, source.pitch);
    playback.loop = source.loop;
}

float Mixer::Nearness(glm::vec3 place, float range) const {
    if (range <= 0.0f || !Ear()) return 1.0f;
    const glm::vec3 ear = Ear()->GetTransform().Position();
    return InverseLerp(range, 0.0f, glm::distance(ear, place));
}

void Mixer::KeepToCaps() {
    // A voice gives way when as many of its sound as the cap rank above it. There are few voices, and this
    // runs in every frame, so it counts instead of grouping.
    stolen.clear();
    for (const Playback& playback : playbacks) {
        const int cap = playback.clip->maxVoices;
        if (cap <= 0) continue;
        const auto above = std::ranges::count_if(playbacks, [&](const Playback& other) {
            return &other != &playback && IsSameSound(*other.clip, *playback.clip) &&
                   GivesWayBefore(playback, other);
        });
        if (above >= cap) stolen.push_back(playback.id);
    }
    for (const std::uint64_t id : stolen) Steal(id);

    while (playbacks.size() > static_cast<std::size_t>(kMaxVoices)) {
        Steal(std::ranges::min_element(playbacks, GivesWayBefore<Playback>)->id);
    }
}

void Mixer::Steal(std::uint64_t voiceId) {
    const auto found = std::ranges::find(playbacks, voiceId, &Playback::id);
    const bool wasOnDevice = found->isOnDevice;
    playbacks.erase(found);
    if (!wasOnDevice) return;
    if (auto* device = FindService<SoundDevice>()) device->Stop(voiceId);
}

void Mixer::TurnDown(float seconds) {
    float loops = 0.0f;    // Whose peaks come round again, and so meet sooner or later.
    onsets.clear();        // Of the sounds that began together, by their beginning: their peaks meet.
    float squares = 0.0f;  // Of the sounds dying away, whose waves are in no step with each other.
    for (const Playback& playback : playbacks) {
        // A sound is loudest near its start, so what has passed no longer counts; but the device plays a
        // little behind.
        const double heardFrom = playback.position - kDeviceLag;
        const AudioClip& clip = *playback.clip;
        if (playback.loop) {
            loops += playback.level * clip.Peak();
        } else if (heardFrom < kOnset) {
            const float loudest = playback.level * clip.PeakFrom(heardFrom);
            const auto same = std::ranges::find(onsets, playback.startTurn, &Onset::turn);
            if (same == onsets.end()) {
                onsets.push_back({playback.startTurn, loudest});
            } else {
                same->sum += loudest;
            }
        } else {
            squares += Squared(playback.level * clip.PeakFrom(heardFrom));
        }
    }
    for (const Onset& onset : onsets) squares += Squared(onset.sum);
    const float expected = loops + std::sqrt(squares);
    const float wanted = expected > kCeiling ? kCeiling / expected : 1.0f;
    busGain = std::min({wanted, 1.0f, busGain * std::pow(kRecovery, seconds)});
}

}  // namespace engine
