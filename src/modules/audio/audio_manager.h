#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"

struct AudioClipAttribute {
    engine::AudioClipPtr audioClip;
    float volumn = 1.0f;
    bool usePreloadedAudioSource = false;  ///< With a source of its own, playing it again starts it over.
    /// It plays while either of its channels is on. With neither, it is music.
    bool IsMusic = false;
    bool IsSoundFX = false;
};

/// Plays the clips of its table by name, on two channels that the player can switch off. Clips without a
/// source of their own share a pool of sources, which shrinks again when they fall idle.
class AudioManager : public engine::Component {
public:
    static inline engine::Ref<AudioManager> Instance;

    float lifeCycleCheckDuration = 1.0f;  ///< Game seconds between the removals of two idle sources.
    std::vector<AudioClipAttribute> audio;

    void PlaySound(std::string_view name, bool loop = false);
    void PlaySound(const engine::AudioClip& soundClip, bool loop = false) {
        PlaySound(soundClip.Name(), loop);
    }
    void StopSound(std::string_view name);
    void StopSound(const engine::AudioClip& soundClip) { StopSound(soundClip.Name()); }
    /// Whether a source holds the clip, even a silent one.
    bool IsSoundAlreadyPlayingInAnyAudioSource(const engine::AudioClip& soundClip) const;
    /// Destroys every source. Clips that had their own stay silent from then on.
    void ResetAudioSource();
    /// The source of its own that a clip of the table was given, so that it can be faded; empty for others.
    engine::Ref<engine::AudioSource> PreloadedSource(const engine::AudioClip& clip) const;

    bool IsMusicEnabled() const;
    void EnableMusic();
    /// Looping pooled effects end too, once their clip's time is up.
    void DisableMusic();
    bool IsSoundFXEnabled() const;
    void EnableSoundFX();
    void DisableSoundFX();

protected:
    void OnCreate() override;

private:
    struct AudioSourceAttribute {
        engine::Ref<engine::AudioSource> audioSourceReference;
        float autoDestructTime = 0.0f;  ///< Game time after which a pooled source may be removed.
    };

    const AudioClipAttribute* FindEntry(std::string_view name) const;
    /// Logs an error and gives -1 for a name that is not in the table.
    int GetAudioClipIndex(std::string_view name) const;
    bool IsPlayingSoundAllowed(const AudioClipAttribute& entry) const;

    AudioSourceAttribute& AddSource();
    AudioSourceAttribute& IdlePooledSource();
    engine::Ref<engine::AudioSource> SourceHolding(const engine::AudioClip& clip) const;
    engine::Ref<engine::AudioSource> PooledSourceFor(const AudioClipAttribute& entry);
    void ExtendLife(AudioSourceAttribute& source) const;

    engine::Routine RunLifeCycle();
    void RemoveOneIdleSource();

    std::size_t m_NumberOfPreloadedAudio = 0;
    std::vector<AudioSourceAttribute> m_AudioSourceList;  ///< The preloaded ones first.
};
