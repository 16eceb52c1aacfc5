#include "content/music/music.h"

#include <map>

#include "engine/core/static.h"

namespace content {
namespace {

engine::Static<std::map<Tune, engine::AudioClipPtr>> clips;

/// Above every effect's: a tune that gave way to a pile of hits would not come back until the next scene.
constexpr int kMusicPriority = 10;

}  // namespace

engine::AudioClipPtr MusicOf(Tune tune) {
    if (const auto found = clips->find(tune); found != clips->end()) return found->second;
    switch (tune) {
        case Tune::Garage:
            return (*clips)[tune] = engine::MakeMusic("Garage music", music::GarageTune(), kMusicPriority);
        case Tune::Meadow:
            return (*clips)[tune] = engine::MakeMusic("Meadow music", music::MeadowTune(), kMusicPriority);
        case Tune::Canyon:
            return (*clips)[tune] = engine::MakeMusic("Canyon music", music::CanyonTune(), kMusicPriority);
        case Tune::Town:
            return (*clips)[tune] = engine::MakeMusic("Town music", music::TownTune(), kMusicPriority);
    }
    return nullptr;
}

Tune TuneOf(Landscape landscape) {
    switch (landscape) {
        case Landscape::Meadow: return Tune::Meadow;
        case Landscape::Canyon: return Tune::Canyon;
        case Landscape::Town: return Tune::Town;
    }
    return Tune::Meadow;
}

}  // namespace content
