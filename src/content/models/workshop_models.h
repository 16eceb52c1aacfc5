#pragma once

#include <memory>

namespace engine {
class Mesh;
}

// The garage's set. Its origin is on the ground under the middle of the turntable. Floor and turntable lie
// less than 0.06 above that, so they can be laid over a road and need no colliders.
namespace content {

/// The disc that turns with the vehicle.
std::shared_ptr<engine::Mesh> TurntableMesh(float radius);

/// From x = -7.5 to 7.5 and z = -9 to 7. It need cast no shadows.
std::shared_ptr<engine::Mesh> WorkshopFloorMesh();
/// The back wall at x = -6.5 and all that stands before it, to be seen from +x. It has no roof and no other
/// wall, and nothing stands within 4.5 of the z axis, so the way out and the chase camera's view are clear.
std::shared_ptr<engine::Mesh> WorkshopMesh();

}  // namespace content
