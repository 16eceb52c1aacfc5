#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace engine {
class ScenePath;
}

namespace Module::Path {

/// Moves an object along a path, and from its end round to its start again.
class PathObjectMover : public engine::Component {
public:
    engine::Ref<engine::ScenePath> _bezierPath;
    float _forwardVelocity = 1.0f;  ///< Units a second.
    float _angulerVelocity = 0.1f;  ///< The share of the turn toward the path that is made in each frame.
    engine::Ref<engine::Transform> _movingObject;

protected:
    void OnFrame() override;

private:
    float _traveledDistance = 0.0f;
};

/// Puts its object at a fraction of a path, and to one side of it or above it, whenever it is told to.
class ObjectPositionOnPath : public engine::Component {
public:
    engine::Ref<engine::ScenePath> _path;
    glm::vec3 _positionOffset;  ///< Along the world's axes.
    bool _rotationEnabled = false;
    float _forward = 0.0f;  ///< A fraction of the path's length.
    float _maxHorizontalDisplacement = 0.0f;
    float _horizontal = 0.0f;  ///< From the far left at 0 to the far right at 1.
    float _maxVerticalDisplacement = 0.0f;
    float _vertical = 0.0f;  ///< From the lowest at 0 to the highest at 1.

    float Horizontal() const { return _horizontal; }
    float Vertical() const { return _vertical; }

    /// Stores the place without moving there.
    void PassData(engine::ScenePath& path, float distanceTraveled, float maxHorizontalDisplacement,
                  float maxVerticalDisplacement);
    /// Does nothing without a path.
    void ChangePositionAndRotation() const;
};

}  // namespace Module::Path
