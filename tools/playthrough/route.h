#pragma once

#include <unordered_map>

#include "content/levels/track.h"
#include "engine/physics/collider.h"

namespace playthrough {

/// Finds a way down the road from what can be seen of it. Places are (offset to the right, distance along).
class RouteFinder {
public:
    explicit RouteFinder(const content::Track& track) : track(track) {}

    glm::vec2 PlaceOf(glm::vec3 point) const;

    /// The offset to head for, to pass hazards widely and to take in boost pads and ramps. Call it at short,
    /// even intervals, so that it learns how the hazards move.
    float ChooseOffset(glm::vec2 place, float speed, float halfWidth);

private:
    struct Sighting {
        engine::Rect area;
        engine::Rect range;  ///< All that it has been seen to cover.
        float drift = 0.0f;  ///< Across the road, in units a second.
        float cost = 0.0f;   ///< Of driving through it; negative for what is worth a detour.
        double time = 0.0;
    };

    std::vector<Sighting> LookAhead(float distance);
    /// Whether the place is on a ramp, or is flown over from one.
    bool IsInFlightPath(glm::vec2 place, float halfWidth) const;
    engine::Rect AreaOf(const engine::Collider& collider) const;
    static float CostOfPassing(const Sighting& thing, glm::vec2 place, float halfWidth, float secondsAway);

    const content::Track& track;
    std::unordered_map<engine::Ref<engine::Collider>, Sighting> seen;
    std::unordered_map<engine::Ref<engine::Collider>, engine::Rect> ramps;
};

}  // namespace playthrough
