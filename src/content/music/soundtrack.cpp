#include "content/music/soundtrack.h"

#include "content/music/music.h"
#include "content/sounds/sounds.h"
#include "engine/scene/scene_object.h"
#include "game/flow/level_manager.h"
#include "game/flow/music_director.h"
#include "game/flow/scene_music.h"
#include "game/race/race_initializer.h"
#include "modules/audio/audio_manager.h"
#include "modules/levels/geo_location_manager.h"

namespace content {
namespace {

/// A tune peaks near -1 dBFS, and the mixer turns everything down as far as the loops, music among them,
/// could sum past its ceiling of -2 dB: at this volume the garage's tune alone stays below it, so that only a
/// sound over it turns the garage down. In the race the engine and the tyres come on top.
constexpr float kGarageVolume = 0.85f;
constexpr float kRaceVolume = 0.85f;

const char* NameOf(Tune tune) {
    switch (tune) {
        case Tune::Garage: return "Garage";
        case Tune::Meadow: return "Meadow";
        case Tune::Canyon: return "Canyon";
        case Tune::Town: return "Town";
    }
    return "";
}

void AddAudio() {
    engine::SceneObject& object = engine::CreateObject("Audio");
    object.Add<AudioManager>([](AudioManager& manager) {
        manager.lifeCycleCheckDuration = 1.0f;
        for (const Tune tune : kTunes) {
            manager.audio.push_back({.audioClip = MusicOf(tune),
                                     .volumn = tune == Tune::Garage ? kGarageVolume : kRaceVolume,
                                     .usePreloadedAudioSource = true,
                                     .IsMusic = true});
        }
    });
    object.Add<MusicDirector>();
}

/// One map for each run of levels in the same setting.
std::vector<GeoLocationManager::MapInfo> MapsOf(std::span<const Landscape> settings) {
    std::vector<GeoLocationManager::MapInfo> maps;
    for (int level = 1; level <= std::ssize(settings); ++level) {
        const Tune tune = TuneOf(settings[std::size_t(level - 1)]);
        if (!maps.empty() && maps.back().backgroundMusic == MusicOf(tune)) {
            maps.back().levelRange.y = level;
            continue;
        }
        maps.push_back(
            {.levelRange = {level, level}, .mapName = NameOf(tune), .backgroundMusic = MusicOf(tune)});
    }
    return maps;
}

}  // namespace

void AddSoundtrack() {
    AddAudio();
    engine::CreateObject("Music").Add<SceneMusic>().openingTune = MusicOf(Tune::Garage);
}

void AddLevelSoundtrack(int number, Landscape setting, std::span<const Landscape> settings,
                        RaceInitializer& race, LevelManager& level) {
    AddAudio();
    engine::SceneObject& object = engine::CreateObject("Music");
    auto& maps = object.Add<GeoLocationManager>();
    const Landscape only[] = {setting};
    maps.mapInfo = MapsOf(settings.empty() ? std::span<const Landscape>(only) : settings);

    auto& music = object.Add<SceneMusic>();
    music.openingTune = MusicOf(Tune::Garage);
    music.maps = maps;
    music.level = settings.empty() ? 0 : number - 1;
    music.winStinger = ClipOf(Sound::Win)->Length();
    music.loseStinger = ClipOf(Sound::Lose)->Length();
    race.onStart.Add(engine::Ref<SceneMusic>(music), &SceneMusic::OnRaceStart);
    level.onLevelEnded.Add(engine::Ref<SceneMusic>(music), &SceneMusic::OnLevelEnded);
}

}  // namespace content
