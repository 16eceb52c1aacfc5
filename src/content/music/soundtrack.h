#pragma once

#include <span>

#include "content/levels/level_plan.h"

class LevelManager;
class RaceInitializer;

namespace content {

/// Adds the audio manager with the music's table and the music director, unless the game has them already:
/// they outlive the scene. The scene opens to the garage's tune.
void AddSoundtrack();

/// The same, and the level's maps: the levels of a run of one setting share that setting's tune, played from
/// the launch on. `settings` are the settings of the game's levels in order; without them the level is the
/// only one. The music is lowered under the stinger at the level's end.
void AddLevelSoundtrack(int number, Landscape setting, std::span<const Landscape> settings,
                        RaceInitializer& race, LevelManager& level);

}  // namespace content
