/*
 * Samples the track once a frame from the level's start until a flag is cleared at its end, so
 * that readers get the vehicle's distance and the track's direction without searching the path.
 */
#include "game/race/car_forward_point_controller.h"

#include "engine/path/scene_path.h"
#include "engine/scene/transform.h"

glm::vec3 CarForwardPointController::GetTrackForward(glm::vec3 position) const {
    return _path->DirectionAt(_path->ClosestDistance(position), engine::PathEnd::Loop);
}

void CarForwardPointController::OnLevelStarted() {
    _isControllerForChasingPivotRunning = true;
    StartRoutine(FollowCar());
}

engine::Routine CarForwardPointController::FollowCar() {
    // Clearing the flag ends the loop when the routine next resumes; the last distance and
    // direction stay readable.
    while (_isControllerForChasingPivotRunning) {
        carDistanceTraveled = _path->ClosestDistance(_carTransform->Position());
        waypointDirection = _path->DirectionAt(carDistanceTraveled, engine::PathEnd::Loop);
        co_await engine::NextFrame();
    }
}
