/*
 * Finds the nearest of a set of points or transforms, and solves drag-free flight for launch
 * velocities and marker positions. The searches share `Nearest`, which is handed a vector per item
 * and compares squared lengths, so no square root is needed.
 */
#include "foundation/helpers/geometry.h"

#include <cmath>
#include <limits>

#include "engine/physics/physics.h"

namespace {

/// The index of the item for which `offset` gives the shortest vector.
template <class Items, class Offset>
int Nearest(const Items& items, Offset offset) {
    int nearest = -1;
    // The strict comparison against infinity keeps the first of equal items, and leaves -1 for an
    // empty list.
    float least = std::numeric_limits<float>::infinity();
    for (int i = 0; i < std::ssize(items); ++i) {
        const glm::vec3 way = offset(items[i]);
        if (const float squared = glm::dot(way, way); squared < least) {
            least = squared;
            nearest = i;
        }
    }
    return nearest;
}

}  // namespace

namespace Closest {

glm::vec3 Position(const std::vector<glm::vec3>& points, glm::vec3 p) {
    // An index of -1 becomes a huge unsigned number, which `at` rejects by throwing. Both
    // `Transform` searches rely on this too.
    return points.at(Nearest(points, [&](glm::vec3 point) { return point - p; }));
}

int Index(const engine::Refs<engine::Transform>& transforms, glm::vec3 p) {
    return Nearest(transforms, [&](const auto& transform) { return transform->Position() - p; });
}

int Index(const engine::Refs<engine::Transform>& transforms, glm::vec3 line, glm::vec3 p) {
    // A zero direction makes every cross product zero, so without this test the first item would
    // win.
    if (line == glm::vec3()) return -1;
    // The cross product is as long as the distance from the line times the length of `line`. That
    // factor is the same for each item, so `line` need not be normalized.
    return Nearest(transforms,
                   [&](const auto& transform) { return glm::cross(line, transform->Position() - p); });
}

engine::Transform& Transform(const engine::Refs<engine::Transform>& transforms, glm::vec3 p) {
    return *transforms.at(Index(transforms, p));
}

engine::Transform& Transform(const engine::Refs<engine::Transform>& transforms, glm::vec3 line, glm::vec3 p) {
    return *transforms.at(Index(transforms, line, p));
}

}  // namespace Closest

namespace Projectile {

using engine::physics::kGravity;

glm::vec3 VelocityAngle(glm::vec3 start, glm::vec3 target, float angle) {
    const float cosine = std::cos(glm::radians(angle));
    const float sine = std::sin(glm::radians(angle));
    const glm::vec3 across = engine::Flattened(target - start);
    const float distance = glm::length(across);
    const float rise = target.y - start.y;
    // Both parts of the fraction are negative for a reachable target. At 45 degrees, with no rise,
    // 10 units away and a pull of -10, it is -5 / -5, so the speed is 10. A target on or above the
    // line of aim leaves no finite speed.
    const float speed =
        distance * std::sqrt(kGravity.y * 0.5f / (cosine * (rise * cosine - sine * distance)));
    return (engine::Normalized(across) * cosine + engine::kUp * sine) * speed;
}

glm::vec3 VelocityTime(glm::vec3 start, glm::vec3 target, float time) {
    // Solves `target = start + v * time + kGravity * time² / 2` for `v`, so `time` must not be 0.
    return (target - start) / time - kGravity * (0.5f * time);
}

glm::vec3 DisplayTrajectory(const engine::Refs<engine::SceneObject>& points, glm::vec3 start,
                            glm::vec3 velocity, float pointsGap) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float t = static_cast<float>(i) * pointsGap;
        points[i]->GetTransform().SetPosition(start + velocity * t + kGravity * (t * t / 2.0f));
    }
    return {};
}

}  // namespace Projectile
