#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {
class ScenePath;
class VirtualCamera;
}  // namespace engine

/// Keeps its object at a smoothed height over the ground, a little higher where the track runs downhill.
class CameraVerticalOffset : public engine::Component {
public:
    engine::Ref<engine::Transform> debugBall;  ///< Optional; it is put at the height aimed for.
    engine::Ref<engine::Transform> _carTransform;
    engine::Ref<engine::ScenePath> _trackPath;
    engine::LayerMask _groundLayer;
    float _verticalOffset = 0.0f;
    float _rateOfChangeOnY = 5.0f;  ///< Per second.

protected:
    void OnCreate() override { _currentY = _verticalOffset; }

private:
    void OnLateFrame() override;
    float Descent() const;

    float _currentY = 0.0f;
    float _targetedY = 0.0f;
};

/// Stays at a followed object, and shifts a camera's aim to the side to which that object is turned.
class CameraSnapFollower : public engine::Component {
public:
    engine::Ref<engine::Transform> _followerTransform;
    engine::Ref<engine::VirtualCamera> _carVirtualCamera;
    float _rotationMultiplier = 1.0f;  ///< The shift at a yaw of 45 degrees.

private:
    void OnFrame() override;
};
