#pragma once

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {
class ScenePath;
}

class AssembleManager;
class CarController;
class DragHandler;

/// Launches the vehicle when Start is pressed, and from then on follows its progress along the track. It
/// shares its object with `AssembleManager`.
class RaceInitializer : public engine::Component {
public:
    static inline engine::Ref<RaceInitializer> Instance;

    /// Raised once, early in the launch: the vehicle is recentred, but still stands on the build screen.
    engine::Event<> onStart;

    // The point of the track's path that is nearest to the vehicle, as of this frame.
    glm::vec3 _closestPositionOnCurve;
    float _carTraveledDistanceOnPath = 0.0f;

    /// With fewer than four wheels it only asks for more.
    void OnStartButton();

    /// The game time of the launch.
    float RaceStartTime() const { return raceStartTime; }
    engine::Transform& _endPoint() const;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void OnFrame() override;

    void RecordWheelAnchors();
    void LeaveBuildScreen();
    void FuseParts();
    void ReleaseVehicle();

    engine::Ref<engine::ScenePath> _trackPath;
    engine::Ref<AssembleManager> am;
    engine::Ref<CarController> carController;
    engine::Ref<DragHandler> dragHandler;
    bool _isGameRunning = false;  ///< From the launch on, even after the level has ended.
    float raceLength = 0.0f;
    float raceStartTime = 0.0f;
};
