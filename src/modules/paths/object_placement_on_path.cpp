/*
 * Computes places along a path for the host to fill, after destroying the active children. The
 * usable stretch is worked out first and then walked at a fixed step, with a random scatter for
 * each place.
 */
#include "modules/paths/object_placement_on_path.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/path/scene_path.h"
#include "engine/scene/scene_object.h"

namespace Module::Path {

std::vector<ObjectPlacementOnPath::Placement> ObjectPlacementOnPath::PlaceObject() {
    if (!_bezierPathReference) {
        engine::log::Error("No path is assigned");
        return {};
    }
    ClearSpawnedObject();

    const float length = _bezierPathReference->Length();
    const float end = length - length * _destinationOffset;
    // The start is a share of what the cut at the end leaves: length 100 with a destination offset
    // of 0.2 and an initial offset of 0.1 gives end 80 and start 8.
    const float start = end * engine::Clamp01(_initialOffset);

    std::vector<Placement> placements;
    const auto distanceOf = [&](int index) { return start + float(index) * _distanceDelta; };
    for (int index = 0; distanceOf(index) < end; ++index) {
        placements.push_back(PlacementAt(distanceOf(index)));
        // Without this, a step of zero or less would never reach the end.
        if (_distanceDelta <= 0.0f) break;
    }
    return placements;
}

void ObjectPlacementOnPath::ClearSpawnedObject() {
    for (const auto& child : GetTransform().Children()) {
        if (child && child->Owner().IsActiveSelf()) engine::DestroyNow(child->Owner());
    }
    _travelDistanceTracker.clear();
}

ObjectPlacementOnPath::Placement ObjectPlacementOnPath::PlacementAt(float distance) const {
    const glm::vec3 point = _bezierPathReference->PointAt(distance, engine::PathEnd::Loop);
    const glm::quat rotation = _bezierPathReference->RotationAt(distance, engine::PathEnd::Loop);
    const float aside = engine::random::Range(-1.0f, 1.0f) * _horizontalOffset;
    const float above = engine::random::Range(-1.0f, 1.0f) * _verticalOffset;
    // The scatter is turned with the path, so it stays sideways and upward relative to it.
    return {distance, point + rotation * glm::vec3(aside, above, 0.0f), rotation};
}

}  // namespace Module::Path
