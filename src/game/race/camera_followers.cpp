/*
 * Eases one object's height toward the ground late in each frame, and in each frame puts another
 * at a followed transform while steering a camera's aim from its yaw. The two components work
 * independently and share only the angle constant.
 */
#include "game/race/camera_followers.h"

#include "engine/camera/virtual_camera.h"
#include "engine/core/time.h"
#include "engine/path/scene_path.h"
#include "engine/physics/physics.h"
#include "engine/scene/transform.h"

namespace {

constexpr float kRayLength = 1000.0f;
constexpr float kFullAngle = 45.0f;

}  // namespace

float CameraVerticalOffset::Descent() const {
    const glm::vec3 along = _trackPath->DirectionAt(_trackPath->ClosestDistance(_carTransform->Position()));
    return engine::Clamp01(std::atan2(along.y, along.z) / -kFullAngle);
}

void CameraVerticalOffset::OnLateFrame() {
    engine::Transform& self = GetTransform();
    const glm::vec3 position = self.Position();
    // Starting one unit up lets the ray hit ground that is level with the object. On a miss the
    // last target height stands, and the easing goes on toward it.
    if (const auto hit =
            engine::physics::CastRay({position + self.Up(), -self.Up()}, kRayLength, _groundLayer)) {
        const float offset = engine::Lerp(_verticalOffset, 1.0f, Descent());
        _targetedY = hit->point.y + offset;
        if (debugBall) debugBall->SetPosition(hit->point + engine::kUp * offset);
    }
    _currentY = engine::Lerp(_currentY, _targetedY, _rateOfChangeOnY * engine::time::Delta());
    self.SetPosition({position.x, _currentY, position.z});
}

void CameraSnapFollower::OnFrame() {
    GetTransform().SetPosition(_followerTransform->Position());
    const float yaw = engine::DeltaAngle(0.0f, _followerTransform->Euler().y);
    // A yaw of 22.5 gives 0.5 and 90 gives 2; beyond 90 either way the shift drops to zero.
    const float turn = std::abs(yaw) <= 2.0f * kFullAngle ? yaw / kFullAngle : 0.0f;
    _carVirtualCamera->aimOffset = engine::kRight * turn * _rotationMultiplier;
}
