/*
 * Finds the car's place along the track, sets two guides over the path from it, and turns the rig
 * towards the one ahead.
 */
#include "game/race/alternatives/look_ahead_camera.h"

#include "engine/path/scene_path.h"
#include "engine/scene/transform.h"

void CameraIteratuinV5::OnCreate() {
    _cameraSetup->SetParent({});
}

void CameraIteratuinV5::OnFrame() {
    if (!IsPlayingTheLevel()) return;
    const glm::vec3 car = _carTransform->Position();
    const float distance = _trackPath->ClosestDistance(car);
    PlaceGuide(*_closestCurvePoint_FromCar, distance);
    // At 95 on a path of 100, looking 10 ahead gives 100 rather than 105.
    PlaceGuide(*_lookAheadPointOnCurveFromCamera,
               std::min(distance + _lookAheadDistance, _trackPath->Length()));

    // Dropping the height keeps the rig level on slopes and under the raised guide.
    const glm::vec3 toGuide = engine::Flattened(_lookAheadPointOnCurveFromCamera->Position() - car);
    _cameraSetup->SetPose(car, engine::LookRotation(toGuide));
}

void CameraIteratuinV5::PlaceGuide(engine::Transform& guide, float distance) const {
    guide.SetPose(_trackPath->PointAt(distance, engine::PathEnd::Loop) + engine::kUp * _verticalOffset,
                  _trackPath->RotationAt(distance, engine::PathEnd::Loop));
}
