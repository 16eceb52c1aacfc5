#pragma once

#include <memory>
#include <vector>

#include "content/levels/landscape.h"
#include "content/levels/track.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace content {

/// The land on both sides of a track, out to the fog. It lies a little below the road, which reaches down
/// to it with a verge, and rises into hills further off.
class Terrain {
public:
    // Distances from the edge of the road.
    static constexpr float kLevelVerge = 7.0f;
    static constexpr float kWholeVerge = 16.0f;
    static constexpr float kRiverReach = 60.0f;
    /// The foot of the verge is this far below the road, and so under the land.
    static constexpr float kVergeDrop = 1.8f;

    /// Where a point lies, seen from the nearest piece of road.
    struct Bearing {
        float distance;   ///< Along the track.
        float clearance;  ///< From the edge of the road.
        float roadHeight;
    };

    Terrain(const Track& track, const LandscapeStyle& style, int seed);

    Bearing BearingOf(glm::vec3 point) const;
    /// The height of what is drawn at this place beside the road: verge or land.
    float HeightAt(glm::vec3 point) const;
    bool IsRiver(const Bearing& bearing) const;

    void AddTo(engine::SceneObject& parent) const;

private:
    struct Station {
        float distance;
        Track::Section section;
    };

    /// The land is a grid of squares, each of two flat triangles.
    glm::vec3 GridCorner(glm::ivec2 corner) const;
    float LandHeight(glm::vec3 point) const;
    float RiverShare(const Bearing& bearing) const;
    void AddPatch(engine::Mesh& mesh, glm::ivec2 firstCorner) const;

    const Track& track;
    const LandscapeStyle& style;
    int seed;
    std::vector<Station> stations;
};

/// Lit by the sun but without any shine.
std::shared_ptr<engine::Material> GroundMaterial();

}  // namespace content
