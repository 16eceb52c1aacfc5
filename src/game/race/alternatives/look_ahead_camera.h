#pragma once

#include "modules/lifecycle/game_behaviour.h"

namespace engine {
class ScenePath;
}

/// While the level is played, keeps a camera rig on the car, facing a point further along the track. The rig
/// leaves whatever it was built under.
class CameraIteratuinV5 : public GameBehaviour {
public:
    engine::Ref<engine::Transform> _carTransform;
    engine::Ref<engine::ScenePath> _trackPath;
    engine::Ref<engine::Transform> _cameraSetup;

    // Two guide points, which are kept over the path: at the car, and ahead of it.
    engine::Ref<engine::Transform> _closestCurvePoint_FromCar;
    engine::Ref<engine::Transform> _lookAheadPointOnCurveFromCamera;
    float _verticalOffset = 1.0f;  ///< Their height.
    float _lookAheadDistance = 10.0f;

protected:
    void OnCreate() override;

private:
    void OnFrame() override;
    void PlaceGuide(engine::Transform& guide, float distance) const;
};
