#pragma once

#include <memory>

#include "engine/core/maths.h"

namespace engine {
class Mesh;
}

// What stands on a track. Each stands centred on its origin and faces -z, toward a vehicle that drives along
// +z; sizes are (across, up, along). A mesh that takes a size is made anew at each call; the others are kept
// while levels ask for them.
namespace content {

/// Pillars just outside `span`, a chequered banner from 6 up, and a chequered line on the road.
std::shared_ptr<engine::Mesh> FinishArchMesh(float span);

/// 1.04 across and 1.25 tall.
std::shared_ptr<engine::Mesh> BarrelMesh();
std::shared_ptr<engine::Mesh> ConcreteBlockMesh(glm::vec3 size);
/// 1.4 tall and 1.6 deep.
std::shared_ptr<engine::Mesh> SpikeBarricadeMesh(float width);

inline constexpr float kSweeperArmHeight = 0.9f;
inline constexpr float kSweeperArmRadius = 0.35f;
/// 1.6 across and 1.9 tall.
std::shared_ptr<engine::Mesh> SweeperPostMesh();
/// Shares the post's origin and turns about y. It reaches `reach` along both +x and -x.
std::shared_ptr<engine::Mesh> SweeperArmMesh(float reach);

/// A block that slides along x, with teeth 0.45 long on both ends.
std::shared_ptr<engine::Mesh> CrusherMesh(glm::vec3 size);
/// The flat track that it slides on, along x.
std::shared_ptr<engine::Mesh> CrusherRailMesh(float length, float depth);

/// Spikes on glowing embers within a striped border, to be driven over.
std::shared_ptr<engine::Mesh> DamagePatchMesh(float width, float length);
/// Flat; it looks best unlit.
std::shared_ptr<engine::Mesh> BoostPadMesh(float width, float length);
/// A straight slope that rises along +z.
std::shared_ptr<engine::Mesh> RampMesh(glm::vec3 size);

enum class BumpSize { Medium, Large };
/// A hump across the road, coloured like the rim of the smallest wheel that climbs it. Its section is half an
/// ellipse.
std::shared_ptr<engine::Mesh> BumpMesh(BumpSize kind, glm::vec3 size);

/// 1.2 by 2.4 by 0.36. Any `variant` gives some pair of numbers.
std::shared_ptr<engine::Mesh> DominoMesh(int variant);
/// 1.2 each way.
std::shared_ptr<engine::Mesh> CrateMesh();
/// 0.7 across and 0.9 tall.
std::shared_ptr<engine::Mesh> TrafficConeMesh();

enum class RoadSign { BendLeft, BendRight, Danger, Bump, Water, Jump };
/// A board 2.2 by 1.9, where it hangs on its post: from 2.1 up.
std::shared_ptr<engine::Mesh> SignMesh(RoadSign sign);
/// 3.2 tall.
std::shared_ptr<engine::Mesh> SignPostMesh();

}  // namespace content
