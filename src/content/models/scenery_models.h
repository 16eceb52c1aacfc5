#pragma once

#include <memory>
#include <vector>

namespace engine {
class Mesh;
class Shape;
}  // namespace engine

// What stands beside a track. A model is at its natural size and stands centred on its origin; buildings
// reach a little below it, for sloping ground. What has a front faces +z, so turn that toward the road.
// Fences and barriers then run along it, `kFenceLength` to a piece. Merge many with `Mesh::Append`.
namespace content {

inline constexpr float kFenceLength = 4.0f;

struct SceneryModel {
    /// `lights` are the parts that shine.
    SceneryModel(const engine::Shape& shape, const engine::Shape& lights);
    SceneryModel(const engine::Shape& shape);

    std::shared_ptr<engine::Mesh> mesh;
    std::shared_ptr<engine::Mesh> glow;  ///< Lit windows and lamps, for an unlit material; null for most.
    float radius = 0.0f;                 ///< Of a circle about the origin that it fits in.
};

/// The variants of one kind of thing.
using SceneryModels = std::vector<SceneryModel>;

struct MeadowScenery {
    SceneryModels trees;  ///< 5 to 8 tall, leafy and pine.
    SceneryModels bushes;
    SceneryModels flowers;
    SceneryModels fences;
    SceneryModels hay;
    SceneryModels barns;  ///< About 10 across.
    SceneryModels windmills;
    SceneryModels hills;   ///< 60 to 90 across, for the distance.
    SceneryModels clouds;  ///< About 20 across; best unlit.
};

struct CanyonScenery {
    SceneryModels mesas;  ///< 12 to 45 across, and 18 to 30 tall.
    SceneryModels rocks;
    SceneryModels cacti;
    SceneryModels scrub;  ///< Dry tufts and dead trees.
    SceneryModels wrecks;
    SceneryModels waterTowers;
};

struct TownScenery {
    SceneryModels flats;  ///< 9 to 13 wide, 9 deep and 11 to 26 tall.
    SceneryModels shops;
    SceneryModels lamps;  ///< 6.5 tall, leaning 2 toward the road.
    SceneryModels barriers;
    SceneryModels trees;
    SceneryModels clutter;  ///< Skips, hydrants and parked cars.
};

// Kept only while levels ask for them: hold on to the models themselves, or to their meshes.
std::shared_ptr<const MeadowScenery> MeadowModels();
std::shared_ptr<const CanyonScenery> CanyonModels();
std::shared_ptr<const TownScenery> TownModels();

}  // namespace content
