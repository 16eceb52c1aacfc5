#pragma once

#include <limits>
#include <unordered_map>
#include <vector>

#include "content/levels/track.h"
#include "engine/physics/collider.h"

namespace playthrough {

/// Finds a way down the road from what can be seen of it. Places are (offset to the right, distance along).
class RouteFinder {
public:
    explicit RouteFinder(const content::Track& track) : track(track) {}

    struct Sighting {
        engine::Rect area;
        engine::Rect range;  ///< All that it has been seen to cover.
        float drift = 0.0f;  ///< Across the road, in units a second.
        float cost = 0.0f;   ///< Of driving through it; negative for what is worth a detour.
        double time = 0.0;
    };

    /// What the road ahead of a place showed at one moment: what is in the way or worth a detour, and the
    /// ramps.
    struct View {
        std::vector<Sighting> things;
        std::vector<engine::Rect> ramps;
    };

    glm::vec2 PlaceOf(glm::vec3 point) const;

    /// Takes in the road ahead of this distance. Look at short, even intervals, so that it learns how the
    /// hazards move.
    View LookAhead(float distance);

    /// The offset to head for from a place, to pass hazards widely and to take in boost pads and ramps, by
    /// what the view showed up to `sight` ahead of the place.
    float ChooseOffset(const View& view, glm::vec2 place, float speed, float halfWidth,
                       float sight = std::numeric_limits<float>::infinity()) const;

private:
    /// Whether the place is on a ramp, or is flown over from one.
    static bool IsInFlightPath(const std::vector<engine::Rect>& ramps, glm::vec2 place, float halfWidth);
    engine::Rect AreaOf(const engine::Collider& collider) const;
    static float CostOfPassing(const Sighting& thing, glm::vec2 place, float halfWidth, float secondsAway);

    const content::Track& track;
    std::unordered_map<engine::Ref<engine::Collider>, Sighting> seen;
    std::unordered_map<engine::Ref<engine::Collider>, engine::Rect> ramps;
};

}  // namespace playthrough
