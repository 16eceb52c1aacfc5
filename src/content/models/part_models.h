#pragma once

#include <memory>
#include <string_view>

#include "engine/core/maths.h"

namespace engine {
class Mesh;
class Texture;
}  // namespace engine

// The models of the vehicle's parts, by the part's name in `kPartDefinitions`; an unknown name throws. One
// unit is a cell, every point is in the part's own space, and colours are in the vertices. Models are made
// once and live as long as the engine.
namespace content {

/// A cockpit or block, centred on its own cell. A cockpit also fills the cell in front, and a 2-long block
/// the cell behind.
struct BodyModel {
    std::shared_ptr<engine::Mesh> mesh;
    engine::Bounds collider;  ///< The cells that it fills.
    glm::vec3 weaponSlot;     ///< Where a top weapon's origin goes.
    glm::vec3 exhaust;        ///< Where smoke comes out, or the booster's flame.
};

/// A wheel for the right side, its outer face toward +x. Its origin is 0.5 above the ground whatever its
/// size, so `tire`, `axle` and `belt` each go on a child at `centre`, and turn about that point.
struct WheelModel {
    std::shared_ptr<engine::Mesh> tire;  ///< Spins about x; for the treads, the frame, which does not.
    std::shared_ptr<engine::Mesh> axle;  ///< Reaches toward -x, under the body.
    /// The treads only. It is white, for `TreadTexture` to colour, and v runs forward along its top.
    std::shared_ptr<engine::Mesh> belt;
    /// All but the axle in one mesh about the part's origin, for shop pictures and markers.
    std::shared_ptr<engine::Mesh> whole;
    glm::vec3 centre;
    engine::Bounds extent;  ///< Of `whole`.
};

/// A top weapon stands on its origin and points along +z. A front weapon is centred on the cell ahead of its
/// block, and the saw on the cell to the right of it.
struct WeaponModel {
    std::shared_ptr<engine::Mesh> mesh;
    /// The machine gun's barrels, the drill's bit or the saw's blade; null for the others. It goes on a child
    /// at `spinnerPivot` and turns about `spinnerAxis`.
    std::shared_ptr<engine::Mesh> spinner;
    /// Both in one mesh, for shop pictures and markers.
    std::shared_ptr<engine::Mesh> whole;
    glm::vec3 spinnerPivot;
    glm::vec3 spinnerAxis = engine::kForward;
    glm::vec3 muzzle;  ///< Top weapons only.
    engine::Bounds collider;
};

const BodyModel& CockpitModel(std::string_view name);
const BodyModel& BlockModel(std::string_view name);
const WheelModel& WheelModelOf(std::string_view name);
const WeaponModel& WeaponModelOf(std::string_view name);

/// One link of the treads' belt, repeating.
std::shared_ptr<engine::Texture> TreadTexture();

}  // namespace content
