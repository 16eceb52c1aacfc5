/*
 * Carries each query into the object's own space and each answer back out by position and rotation
 * alone, so a distance along the inner path means the same in the world.
 */
#include "engine/path/scene_path.h"

#include "engine/scene/scene_object.h"

namespace engine {

glm::vec3 ScenePath::PointAt(float distance, PathEnd end) const {
    return GetTransform().Position() + GetTransform().DirectionToWorld(path.PointAt(distance, end));
}

glm::vec3 ScenePath::DirectionAt(float distance, PathEnd end) const {
    return GetTransform().DirectionToWorld(path.DirectionAt(distance, end));
}

glm::quat ScenePath::RotationAt(float distance, PathEnd end) const {
    return GetTransform().Rotation() * path.RotationAt(distance, end);
}

float ScenePath::ClosestDistance(glm::vec3 point) const {
    // Undoes `PointAt` in reverse: the position comes off first, then the rotation.
    return path.ClosestDistance(GetTransform().DirectionToLocal(point - GetTransform().Position()));
}

}  // namespace engine
