#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

class AudioManager;

/// Plays one tune at a time from the audio manager's table, each on the source of its own that the table
/// gives it: a new tune fades in as the last fades out, and the music is lowered under a stinger. It shares
/// the audio manager's object, and so outlives scenes. Sound runs on unscaled time, and so do its fades.
class MusicDirector : public engine::Component {
public:
    static inline engine::Ref<MusicDirector> Instance;

    float crossfadeTime = 1.5f;  ///< Seconds from one tune to the next.
    float duckLevel = 0.3f;      ///< Of the music's volume, under a stinger.
    float duckTime = 0.12f;      ///< Seconds that the music takes to be lowered.
    float releaseTime = 1.0f;    ///< Seconds that it takes to come back after the stinger.

    /// Fades to the tune, which must be music with a source of its own in the table. The tune starts only
    /// once it can be heard from its start, and not while music is switched off.
    void Play(engine::AudioClipPtr tune);
    /// Lowers the music for the seconds of a stinger.
    void Duck(float seconds);
    /// Starts the current tune again, as music is switched on; the manager does not resume it.
    void Resume();
    /// The tune asked for last, whether it is heard yet or not.
    const engine::AudioClipPtr& Current() const { return wanted; }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    struct Fading {
        engine::AudioClipPtr tune;
        float level = 0.0f;  ///< From 0 to 1, of the table's volume.
    };

    void StartWhenReady();
    void Fade(float seconds);
    void ApplyVolumes();

    engine::Ref<AudioManager> manager;
    engine::AudioClipPtr wanted;
    engine::AudioClipPtr heard;  ///< Empty while nothing is to be heard.
    std::vector<Fading> tunes;
    float duck = 1.0f;
    float duckUntil = -1.0f;  ///< Unscaled time.
};
