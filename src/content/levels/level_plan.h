#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace content {

enum class Landscape { Meadow, Canyon, Town };

/// A point that the middle of the road passes through.
struct TrackPoint {
    glm::vec3 position;   ///< From the road under the build place.
    float width = 16.0f;  ///< From wall to wall.
};

/// Something that stands on the track. docs/levels.md says which fields each kind reads.
struct Thing {
    enum class Kind {
        Zombies,
        Barrels,
        Block,
        Barricade,
        Sweeper,
        Crusher,
        DamageZone,
        Boost,
        Ramp,
        MediumBump,
        LargeBump,
        Water,
        DeadEnd,
        Dominoes,
        Crates,
        Cones,
        Signboard,
    };

    Kind kind = Kind::Zombies;
    float at = 0.0f;      ///< Distance of its middle along the track.
    float offset = 0.0f;  ///< Of its middle, to the right of the centre line.
    float width = 0.0f;   ///< Across the track; 0 for the kind's usual width.
    float length = 0.0f;  ///< Along the track; 0 for the kind's usual length.
    float height = 0.0f;  ///< 0 for the kind's usual height.
    int count = 1;
};

/// What a level file says.
struct LevelPlan {
    Landscape landscape = Landscape::Meadow;
    int seed = 0;       ///< Decides the hills and where the scenery stands.
    float harm = 1.0f;  ///< What every hazard of the level costs, as a share of what it usually does.
    /// From the build place, which is the origin, straight ahead at first and on to the finish.
    std::vector<TrackPoint> points;
    std::vector<Thing> things;
};

/// Throws `std::runtime_error`, naming the file and the field, unless the text describes a level that can be
/// built.
LevelPlan ParseLevelPlan(std::string_view json, std::string_view fileName);

/// The levels in order: `levels/01.json`, `02.json` and so on up to the first that is missing. Throws like
/// `ParseLevelPlan`, and when there is none.
std::vector<LevelPlan> LoadLevelPlans(const std::filesystem::path& assetFolder);

}  // namespace content
