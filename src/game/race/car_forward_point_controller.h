#pragma once

#include <glm/glm.hpp>

#include "modules/lifecycle/game_behaviour.h"

namespace engine {
class ScenePath;
}

/// Follows the vehicle along the track while the level is played, and tells which way the track runs there.
class CarForwardPointController : public GameBehaviour {
public:
    static inline engine::Ref<CarForwardPointController> Instance;

    engine::Ref<engine::ScenePath> _path;
    engine::Ref<engine::Transform> _carTransform;
    float _validDistance = 15.0f;

    // For a camera that moves from point to point. Nothing here changes them.
    engine::Refs<engine::Transform> _pivotPoints;
    int PivotPointIndex = 0;
    engine::Ref<engine::Transform> WaypointTransform;

    /// Zero until the level starts.
    glm::vec3 WaypointDirection() const { return waypointDirection; }
    float CarDistanceTraveled() const { return carDistanceTraveled; }
    /// The direction of the track where it comes nearest to a point in the world.
    glm::vec3 GetTrackForward(glm::vec3 position) const;

    engine::Ref<engine::ScenePath> PathReference() const { return _path; }
    float ValidDistance() const { return _validDistance; }
    const engine::Refs<engine::Transform>& PivotPoints() const { return _pivotPoints; }

protected:
    void OnCreate() override { Instance = this; }
    void OnLevelStarted() override;
    void OnLevelComplete() override { _isControllerForChasingPivotRunning = false; }
    void OnLevelFailed() override { _isControllerForChasingPivotRunning = false; }

private:
    engine::Routine FollowCar();

    glm::vec3 waypointDirection;
    float carDistanceTraveled = 0.0f;
    bool _isControllerForChasingPivotRunning = false;
};
