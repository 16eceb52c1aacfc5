#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_device.h"
#include "engine/core/system.h"

namespace engine {

/// Keeps the time of everything that is playing, and has the sound device, if there is one, follow it.
class Mixer final : public System {
public:
    /// Returns the id of the new voice, which takes its settings from the source in every frame.
    std::uint64_t Start(const AudioSource& source);
    void StartOnce(AudioClipPtr clip, float volume, float pitch);
    void Stop(std::uint64_t voiceId);
    /// Stops every voice that no source owns.
    void StopOnce();
    bool IsPlaying(std::uint64_t voiceId) const;

    void AddListener(const AudioListener& listener) { listeners.push_back(&listener); }
    void RemoveListener(const AudioListener& listener) { std::erase(listeners, &listener); }

    void Run(Phase phase) override;

private:
    struct Playback : Voice {
        const AudioSource* source = nullptr;
        bool isNew = true;  ///< Asked for since the last turn.
        bool isOnDevice = false;
    };

    void SendTo(SoundDevice& device);
    Playback& Add(AudioClipPtr clip);
    void TakeSettings(Playback& playback) const;

    std::vector<Playback> playbacks;
    std::vector<const AudioListener*> listeners;
};

}  // namespace engine
