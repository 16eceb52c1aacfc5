#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace engine {
class ScenePath;
}

namespace Module::Path {

/// Picks evenly spaced places along a path, each scattered a little. It creates nothing itself: the host puts
/// its objects there, as children of this one.
class ObjectPlacementOnPath : public engine::Component {
public:
    struct Placement {
        float distance;
        glm::vec3 position;
        glm::quat rotation;
    };
    using Distances = std::unordered_map<engine::Ref<engine::SceneObject>, float>;

    engine::Ref<engine::ScenePath> _bezierPathReference;
    float _initialOffset = 0.1f;      ///< The share of the used length that is skipped at the start.
    float _destinationOffset = 0.0f;  ///< The share of the path that is cut from the end.
    float _distanceDelta = 3.0f;      ///< Between two places. Unless it is positive there is only the first.
    float _horizontalOffset = 0.0f;   ///< The widest scatter to either side.
    float _verticalOffset = 0.0f;     ///< The widest scatter up or down.

    engine::Ref<engine::ScenePath> BezierPathReference() const { return _bezierPathReference; }
    float HorizontalOffset() const { return _horizontalOffset; }
    float VerticalOffset() const { return _verticalOffset; }
    /// For the host to note how far along each of its objects stands.
    Distances& TravelDistanceTracker() { return _travelDistanceTracker; }

    /// Clears what was placed before. Without a path it only logs an error.
    std::vector<Placement> PlaceObject();
    /// Destroys the active children at once.
    void ClearSpawnedObject();

private:
    Placement PlacementAt(float distance) const;

    Distances _travelDistanceTracker;
};

}  // namespace Module::Path
