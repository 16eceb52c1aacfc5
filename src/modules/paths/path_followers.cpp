/*
 * Places objects on a path in two ways: one component advances a distance every frame, the other
 * keeps a fraction and moves its object only when called. Both look up position and rotation with
 * looping at the path's end.
 */
#include "modules/paths/path_followers.h"

#include "engine/core/time.h"
#include "engine/path/scene_path.h"
#include "engine/scene/scene_object.h"

namespace Module::Path {

using engine::PathEnd;

void PathObjectMover::OnFrame() {
    // The sum is not wrapped here; the looping lookups below take care of it.
    _traveledDistance += engine::time::Delta() * _forwardVelocity;
    const glm::quat along = _bezierPath->RotationAt(_traveledDistance, PathEnd::Loop);
    // At a share of 0.1 on a straight path, an object 90 degrees off turns 9 degrees now and 8.1
    // in the next frame.
    _movingObject->SetPose(_bezierPath->PointAt(_traveledDistance, PathEnd::Loop),
                           engine::Slerp(_movingObject->Rotation(), along, _angulerVelocity));
}

void ObjectPositionOnPath::PassData(engine::ScenePath& path, float distanceTraveled,
                                    float maxHorizontalDisplacement, float maxVerticalDisplacement) {
    _path = path;
    _maxHorizontalDisplacement = maxHorizontalDisplacement;
    _maxVerticalDisplacement = maxVerticalDisplacement;
    _forward = path.Length() > 0.0f ? distanceTraveled / path.Length() : 0.0f;
}

void ObjectPositionOnPath::ChangePositionAndRotation() const {
    if (!_path) return;
    const float distance = _path->Length() * _forward;
    const glm::quat rotation = _path->RotationAt(distance, PathEnd::Loop);
    // A value of 0.5 is on the path itself; a maximum of 2 puts 0 at -2 and 1 at 2.
    const glm::vec3 displacement(
        engine::Lerp(-_maxHorizontalDisplacement, _maxHorizontalDisplacement, _horizontal),
        engine::Lerp(-_maxVerticalDisplacement, _maxVerticalDisplacement, _vertical), 0.0f);

    if (_rotationEnabled) GetTransform().SetRotation(rotation);
    GetTransform().SetPosition(_path->PointAt(distance, PathEnd::Loop) + _positionOffset +
                               rotation * displacement);
}

}  // namespace Module::Path
