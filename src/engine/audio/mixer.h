#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_device.h"
#include "engine/core/system.h"

namespace engine {

/// Keeps the time of everything that is playing, and has the sound device, if there is one, follow it.
///
/// Two things keep many sounds at once from clipping. The number of voices is capped, and the least
/// important, then the quietest, give way first, as do the quietest playings of a sound beyond its own cap.
/// And before the voices go to the device, all are turned down together as far as their sum could pass
/// `kCeiling`. Each voice counts with the loudest sample still to come of its clip. Loops add up in full,
/// since their peaks come round again and meet sooner or later, and so do sounds that began in the same
/// frame, whose first peaks meet; the sounds that began apart, and those dying away, add up in power, as
/// sounds in no step with each other do, since counting them in full would turn the game down for peaks that
/// never meet. Since the mixer knows what starts before the device plays it, the turn-down comes in time, and
/// it recovers slowly so that a burst is not heard to pump. Whatever still passes full scale is caught by the
/// device's limiter.
class Mixer final : public System {
public:
    static constexpr int kMaxVoices = 32;
    /// The loudest that the voices may be expected to sum to, from 0 to 1: -2 dB. The expectation is a
    /// cautious one, so the effects are heard well below it, with room for music.
    static constexpr float kCeiling = 0.79f;
    /// How fast the turn-down is given up again: the factor on the gain in each second.
    static constexpr float kRecovery = 4.0f;
    /// Seconds by which the device may lag behind the mixer's own clock.
    static constexpr double kDeviceLag = 0.1;
    /// Seconds from their starts within which the peaks of two sounds may meet.
    static constexpr double kOnset = 0.05;
    /// A fall of the gain below this share of the last frame's, for which new voices wait a frame.
    static constexpr float kSuddenTurnDown = 0.9f;

    /// Returns the id of the new voice, which takes its settings from the source in every frame.
    std::uint64_t Start(const AudioSource& source);
    /// With a place, the voice is faded once, when it starts, as a source of that range would be there.
    void StartOnce(AudioClipPtr clip, float volume, float pitch, std::optional<glm::vec3> place = {},
                   float range = 0.0f);
    void Stop(std::uint64_t voiceId);
    /// Stops every voice that no source owns.
    void StopOnce();
    bool IsPlaying(std::uint64_t voiceId) const;

    void AddListener(const AudioListener& listener) { listeners.push_back(&listener); }
    void RemoveListener(const AudioListener& listener) { std::erase(listeners, &listener); }
    /// The listener that sources are heard from: the one enabled last, as a scene's own comes after the
    /// audio manager's, which lasts from the start. None when none is enabled.
    const AudioListener* Ear() const { return listeners.empty() ? nullptr : listeners.back(); }

    /// The share of their own gain at which the voices are heard now, from 0 to 1.
    float BusGain() const { return busGain; }

    void Run(Phase phase) override;

private:
    struct Playback : Voice {
        const AudioSource* source = nullptr;
        float level = 1.0f;  ///< Its own gain, before the turn-down.
        bool isNew = true;   ///< Asked for since the last turn.
        bool isOnDevice = false;
        std::uint64_t startTurn = 0;
        bool isHeld = false;  ///< Kept from the device in the last turn, and not to be advanced.
        bool wasHeld = false;
    };

    void SendTo(SoundDevice& device, bool turningDown);
    Playback& Add(AudioClipPtr clip);
    void TakeSettings(Playback& playback) const;
    float Nearness(glm::vec3 place, float range) const;
    void KeepToCaps();
    void Steal(std::uint64_t voiceId);
    void TurnDown(float seconds);

    struct Onset {
        std::uint64_t turn;  ///< In which they started.
        float sum;           ///< Of their loudest samples.
    };

    std::vector<Playback> playbacks;
    std::vector<std::uint64_t> stolen;  ///< Kept, like the onsets, only for their room.
    std::vector<Onset> onsets;
    std::vector<const AudioListener*> listeners;
    float busGain = 1.0f;
    std::uint64_t turn = 0;  ///< Of the mixer, once in each frame.
};

}  // namespace engine
