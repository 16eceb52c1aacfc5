#pragma once

#include "content/levels/level_plan.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/score.h"

namespace content {

enum class Tune { Garage, Meadow, Canyon, Town };

inline constexpr Tune kTunes[] = {Tune::Garage, Tune::Meadow, Tune::Canyon, Tune::Town};

/// A loop of a minute or more, played in the background when it is first asked for.
engine::AudioClipPtr MusicOf(Tune tune);
Tune TuneOf(Landscape landscape);

namespace music {
engine::Score GarageTune();
engine::Score MeadowTune();
engine::Score CanyonTune();
engine::Score TownTune();
}  // namespace music

}  // namespace content
