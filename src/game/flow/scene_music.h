#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

class GeoLocationManager;

/// Tells the music director what a scene plays: its opening tune from its first frame, the tune of the
/// level's map once the race starts, and a pause in the music for the stinger at the level's end.
class SceneMusic : public engine::Component {
public:
    engine::AudioClipPtr openingTune;
    engine::Ref<GeoLocationManager> maps;  ///< May be empty, in a scene without a race.
    int level = 0;                         ///< Counted from 0.
    float winStinger = 0.0f;               ///< Seconds of the sound of winning.
    float loseStinger = 0.0f;

    void OnRaceStart();
    void OnLevelEnded(bool completed);

protected:
    void OnFirstFrame() override;
};
