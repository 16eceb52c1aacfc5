/*
 * Picks a sideways offset to steer for by finding the cheapest way through a grid laid over the
 * road ahead. LookAhead turns nearby colliders into road places and returns a View, while its two
 * maps carry what it has learned from one look to the next. ChooseOffset prices that View row by
 * row from the far end, then walks a few rows forward to see where to aim. It reads the track but
 * not the maps, so its idea of movement comes from repeated calls to LookAhead.
 */
#include "playthrough/route.h"

#include <array>
#include <limits>

#include "content/layers.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"

namespace playthrough {
namespace {

// The road ahead is searched as a grid of rows and lanes, one lane aside at most from row to row.
constexpr int kRows = 20;
constexpr float kRowLength = 4.0f;
constexpr int kLanesToEachSide = 20;
constexpr int kLanes = 2 * kLanesToEachSide + 1;
constexpr float kLaneWidth = 1.0f;
constexpr int kRowAimedAt = 3;

constexpr float kSightRadius = 65.0f;
constexpr float kJumpLength = 45.0f;
constexpr float kClearance = 2.0f;
constexpr float kHazardCost = 100.0f;
constexpr float kPrizeCost = -6.0f;
// Stops weaving for small gains: one lane nearer the centre saves 0.02 a row, so that alone pays
// only with more than 15 rows to go.
constexpr float kLaneChangeCost = 0.3f;
constexpr float kOffCentreCost = 0.02f;

// Zero makes LookAhead skip the object. The tag is tested first, so a boost on the hazard layer
// still counts as a prize.
float CostOf(const engine::SceneObject& object) {
    if (object.tag == "Boost") return kPrizeCost;
    if (object.tag == "DamageZone" || object.Layer() == content::layers::kHazards) return kHazardCost;
    return 0.0f;
}

/// Negative inside the span.
float DistanceFromSpan(float value, float low, float high) {
    return std::max(low - value, value - high);
}

/// 1 for a collision, fading to 0 with a wide berth.
float Danger(float gap) {
    // Contact jumps from 0.3 to 1 and grows with depth, so the search still favours the shallower
    // of two hits: a gap of 1 gives 0.15, a gap of -2 gives 1.2.
    return gap < 0.0f ? 1.0f - 0.1f * gap : 0.3f * engine::InverseLerp(kClearance, 0.0f, gap);
}

float OffsetOfLane(int lane) {
    return static_cast<float>(lane - kLanesToEachSide) * kLaneWidth;
}

}  // namespace

glm::vec2 RouteFinder::PlaceOf(glm::vec3 point) const {
    const float distance = track.Path().ClosestDistance(point);
    const content::Track::Section section = track.SectionAt(distance);
    return {glm::dot(point - section.centre, section.rotation * engine::kRight), distance};
}

float RouteFinder::ChooseOffset(const View& view, glm::vec2 place, float speed, float halfWidth,
                                float sight) const {
    std::vector<Sighting> things;
    for (const Sighting& thing : view.things) {
        if (thing.area.min.y <= place.y + sight) things.push_back(thing);
    }
    std::vector<engine::Rect> ramps;
    for (const engine::Rect& ramp : view.ramps) {
        if (ramp.min.y <= place.y + sight) ramps.push_back(ramp);
    }
    // What lies beyond the sight is not known, and so is not planned for.
    const int rows =
        std::max(static_cast<int>(std::ceil(std::min(sight, kRows * kRowLength) / kRowLength)), 1);

    // The cheapest way to the end of the grid from each lane of each row, worked out from the far end.
    std::array<std::array<float, kLanes>, kRows + 1> costs{};
    // Rows past the last planned one stay at zero, which ends the sum. Pairs compare by cost and
    // then by lane, so of two equal side steps the left one wins.
    const auto cheapestStep = [&](int row, int lane) {
        std::pair best{costs[row][lane], lane};
        for (const int next : {lane - 1, lane + 1}) {
            if (next >= 0 && next < kLanes) best = std::min(best, {costs[row][next] + kLaneChangeCost, next});
        }
        return best;
    };
    for (int row = rows - 1; row >= 0; --row) {
        const float ahead = static_cast<float>(row) * kRowLength;
        const float room = track.WidthAt(place.y + ahead) / 2 - halfWidth;
        for (int lane = 0; lane < kLanes; ++lane) {
            const glm::vec2 there{OffsetOfLane(lane), place.y + ahead};
            // Past the edge the cost keeps rising, which draws a vehicle back: with a room of 4,
            // an offset of 6 costs 0.12 + 50 * 1.2 = 60.12.
            float cost =
                kOffCentreCost * std::abs(there.x) + 0.5f * kHazardCost * Danger(room - std::abs(there.x));
            if (IsInFlightPath(ramps, there, halfWidth)) {
                cost += kPrizeCost;
            } else {
                for (const Sighting& thing : things) {
                    // The floor of 5 avoids dividing by zero at rest, where 20 units ahead counts
                    // as 4 seconds away.
                    cost += CostOfPassing(thing, there, halfWidth, ahead / std::max(speed, 5.0f));
                }
            }
            costs[row][lane] = cost + cheapestStep(row + 1, lane).first;
        }
    }

    int lane = std::clamp(engine::RoundToInt(place.x / kLaneWidth) + kLanesToEachSide, 0, kLanes - 1);
    // Replays the cheapest steps from the present lane. Rows 0 to 3 allow four steps, so the aim
    // is at most four lanes aside.
    for (int row = 0; row <= kRowAimedAt; ++row) lane = cheapestStep(row, lane).second;
    return OffsetOfLane(lane);
}

RouteFinder::View RouteFinder::LookAhead(float distance) {
    // The centre is 57 units on, so on a straight road the sphere reaches from 8 units behind to
    // 122 ahead.
    const glm::vec3 centre = track.SectionAt(distance + kSightRadius - 2 * kRowLength).centre;
    View view;
    std::vector<Sighting>& things = view.things;
    for (const auto& collider : engine::physics::OverlapSphere(centre, kSightRadius)) {
        // A ramp keeps its first area and stays in later views even when the sphere no longer
        // touches it, so a jump under way is still recognised.
        if (collider->Owner().name == "Slope") ramps.try_emplace(collider, AreaOf(*collider));
        const float cost = CostOf(collider->Owner());
        if (cost == 0.0f) continue;

        const engine::Rect area = AreaOf(*collider);
        const double now = engine::time::Now();
        Sighting& thing = seen.try_emplace(collider, Sighting{area, area, 0.0f, cost, now}).first->second;
        // Must come before the area is replaced. A centre going from 1 to 1.5 in 0.25 seconds
        // drifts at 2; a first sighting has no elapsed time and keeps 0.
        if (now > thing.time)
            thing.drift = (area.Centre().x - thing.area.Centre().x) / static_cast<float>(now - thing.time);
        thing.area = area;
        thing.range = {glm::min(thing.range.min, area.min), glm::max(thing.range.max, area.max)};
        thing.time = now;
        things.push_back(thing);
    }
    for (const auto& [collider, ramp] : ramps) view.ramps.push_back(ramp);
    return view;
}

bool RouteFinder::IsInFlightPath(const std::vector<engine::Rect>& ramps, glm::vec2 place, float halfWidth) {
    return std::ranges::any_of(ramps, [&](const engine::Rect& ramp) {
        // Keeps the wheels a unit inside the ramp's edges, but never demands better than one lane:
        // 8 wide with a half width of 1 leaves 2 either side.
        const float leeway = std::max(ramp.Size().x / 2 - halfWidth - 1.0f, kLaneWidth);
        return std::abs(place.x - ramp.Centre().x) <= leeway && place.y > ramp.min.y &&
               place.y < ramp.max.y + kJumpLength;
    });
}

engine::Rect RouteFinder::AreaOf(const engine::Collider& collider) const {
    const engine::Transform& transform = collider.GetTransform();
    const auto* box = std::get_if<engine::BoxGeometry>(&collider.GetGeometry());
    const engine::Bounds bounds = collider.WorldBounds();

    constexpr float kFar = std::numeric_limits<float>::max();
    engine::Rect area{glm::vec2(kFar), glm::vec2(-kFar)};
    for (const glm::vec3& corner :
         {glm::vec3(-0.5f, 0, -0.5f), {-0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}}) {
        // A box is measured by its own turned corners, which fits closer than the world bounds
        // used for other shapes.
        const glm::vec2 place = PlaceOf(box ? transform.PointToWorld(collider.Centre() + corner * box->size)
                                            : bounds.Centre() + corner * bounds.Size());
        area = {glm::min(area.min, place), glm::max(area.max, place)};
    }
    return area;
}

float RouteFinder::CostOfPassing(const Sighting& thing, glm::vec2 place, float halfWidth, float secondsAway) {
    const engine::Rect& range = thing.range;
    if (DistanceFromSpan(place.y, range.min.y, range.max.y) > 1.5f * kRowLength) return 0.0f;
    const float fromRange = DistanceFromSpan(place.x, range.min.x, range.max.x);
    // A prize counts only more than a unit inside its edges: a pad from -2 to 2 rewards offset 0
    // but not 1.
    if (thing.cost < 0.0f) return fromRange < -1.0f ? thing.cost : 0.0f;

    // What slides from side to side is taken to turn back at the ends of its range.
    const float width = thing.area.Size().x;
    const float travel = range.Size().x - width;
    // For a range of -5 to 5 and a width of 2, travel is 8. A left edge at 2 drifting at 2 gives 9
    // after a second, which folds back to 7, so the edge is again at 2.
    const float slid = thing.area.min.x - range.min.x + thing.drift * secondsAway;
    const float left = range.min.x + (travel > 0.1f ? engine::PingPong(slid, travel) : 0.0f);
    const float fromThing = DistanceFromSpan(place.x, left, left + width);
    // The range keeps a share because the forecast may be wrong: overlapping it costs over 40 even
    // when the forecast position is well clear.
    return thing.cost * (0.4f * Danger(fromRange - halfWidth) + 0.6f * Danger(fromThing - halfWidth));
}

}  // namespace playthrough
