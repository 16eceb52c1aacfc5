#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

/// Searches by world position. Of equally near ones the first wins; with none to choose from, `Index` gives
/// -1 and the others throw `std::out_of_range`.
namespace Closest {

glm::vec3 Position(const std::vector<glm::vec3>& points, glm::vec3 p);

int Index(const engine::Refs<engine::Transform>& transforms, glm::vec3 p);
engine::Transform& Transform(const engine::Refs<engine::Transform>& transforms, glm::vec3 p);

// Nearest to the line through `p` with the direction `line`. A zero direction finds none.
int Index(const engine::Refs<engine::Transform>& transforms, glm::vec3 line, glm::vec3 p);
engine::Transform& Transform(const engine::Refs<engine::Transform>& transforms, glm::vec3 line, glm::vec3 p);

}  // namespace Closest

namespace Area {

inline float Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    return glm::length(glm::cross(b - a, c - a)) * 0.5f;
}
/// The corners go round it in order.
inline float Quadrilateral(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
    return glm::length(glm::cross(c - a, d - b)) * 0.5f;
}

}  // namespace Area

namespace Vector {

inline glm::vec3 MidPoint(glm::vec3 a, glm::vec3 b) {
    return a + (b - a) * 0.5f;
}
inline glm::vec3 Product(glm::vec3 lhs, glm::vec3 rhs) {
    return lhs * rhs;
}

}  // namespace Vector

/// Flight under gravity, without drag.
namespace Projectile {

/// The launch velocity at an elevation in degrees; not a number when no speed reaches the target.
glm::vec3 VelocityAngle(glm::vec3 start, glm::vec3 target, float angle);
/// The launch velocity that reaches the target after so many seconds.
glm::vec3 VelocityTime(glm::vec3 start, glm::vec3 target, float time);
/// Lays the markers along the arc, `pointsGap` seconds of flight apart. Returns zero.
glm::vec3 DisplayTrajectory(const engine::Refs<engine::SceneObject>& points, glm::vec3 start,
                            glm::vec3 velocity, float pointsGap);

}  // namespace Projectile
