#pragma once

#include "engine/path/bezier_path.h"
#include "engine/scene/component.h"

namespace engine {

/// A Bézier path in the scene, which answers in world space. It moves and turns with its object, whose
/// scale is ignored.
class ScenePath : public Component {
public:
    BezierPath path;  ///< In the object's own space.

    float Length() const { return path.Length(); }

    glm::vec3 PointAt(float distance, PathEnd end = PathEnd::Stop) const;
    glm::vec3 DirectionAt(float distance, PathEnd end = PathEnd::Stop) const;
    glm::quat RotationAt(float distance, PathEnd end = PathEnd::Stop) const;

    float ClosestDistance(glm::vec3 point) const;
    glm::vec3 ClosestPoint(glm::vec3 point) const { return PointAt(ClosestDistance(point)); }
};

}  // namespace engine
