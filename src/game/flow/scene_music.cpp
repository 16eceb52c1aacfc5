/*
 * Hands the scene's tunes and stinger lengths to the shared MusicDirector, and does nothing where
 * there is none.
 */
#include "game/flow/scene_music.h"

#include "game/flow/music_director.h"
#include "modules/levels/geo_location_manager.h"

void SceneMusic::OnFirstFrame() {
    if (const auto director = MusicDirector::Instance) director->Play(openingTune);
}

void SceneMusic::OnRaceStart() {
    const auto director = MusicDirector::Instance;
    // Without maps, the opening tune plays on through the race.
    if (director && maps) director->Play(maps->GetBackgroundMusicForCurrentLevel(level));
}

void SceneMusic::OnLevelEnded(bool completed) {
    if (const auto director = MusicDirector::Instance) director->Duck(completed ? winStinger : loseStinger);
}
