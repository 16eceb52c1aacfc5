/*
 * Turns a plan's points and things into a road that answers, for a distance along it, where its
 * centre lies, how wide it is and how far it dips. The constructor makes the curve first, because
 * each width is stored at the distance where its plan point falls on that curve. SectionAt then
 * joins the three answers into one cut across the road.
 */
#include "content/levels/track.h"

#include <algorithm>

namespace content {
namespace {

glm::vec3 InWorld(const TrackPoint& point) {
    return point.position + engine::kUp * Track::kStartHeight;
}

engine::BezierPath CentreLine(const std::vector<TrackPoint>& points) {
    std::vector<glm::vec3> positions;
    for (const TrackPoint& point : points) positions.push_back(InWorld(point));
    // A curve bulges between two points to meet the next bend. With one more in line, the yard stays level.
    positions.insert(positions.begin() + 1, engine::Lerp(positions[0], positions[1], 0.5f));
    return engine::BezierPath(std::move(positions));
}

}  // namespace

Track::Track(const LevelPlan& plan) : path(CentreLine(plan.points)), harm(plan.harm) {
    for (const TrackPoint& point : plan.points) {
        widths.push_back({path.ClosestDistance(InWorld(point)), point.width});
    }
    for (const Thing& thing : plan.things) {
        if (thing.kind != Thing::Kind::Water) continue;
        // Two whole banks are the least a ford may have, so that the middle reaches full depth: a
        // length of 10 becomes 18.
        const float length =
            std::max(thing.length > 0.0f ? thing.length : Ford::kUsualLength, 2 * Ford::kBankLength);
        fords.push_back({thing.at - length / 2, thing.at + length / 2});
    }
}

Track::Section Track::SectionAt(float distance) const {
    const float onPath = std::clamp(distance, 0.0f, Length());
    // Past either end the road goes straight on: at -12 the clamp gives 0, and the centre lies 12
    // behind the start.
    const glm::vec3 centre = path.PointAt(onPath) + path.DirectionAt(onPath) * (distance - onPath);
    return {centre - engine::kUp * DipAt(distance), path.RotationAt(onPath), WidthAt(distance) / 2};
}

float Track::WidthAt(float distance) const {
    const auto next = std::ranges::find_if(widths, [&](const Width& w) { return w.distance > distance; });
    if (next == widths.begin()) return widths.front().width;
    if (next == widths.end()) return widths.back().width;
    // Both ends have returned by now, so there is an entry before this one.
    const Width& last = next[-1];
    return engine::Lerp(last.width, next->width, glm::smoothstep(last.distance, next->distance, distance));
}

float Track::DipAt(float distance) const {
    float dip = 0.0f;
    for (const Ford& ford : fords) {
        // Negative outside the ford, where smoothstep gives 0.
        const float inside = std::min(distance - ford.from, ford.to - distance);
        dip = std::max(dip, Ford::kDepth * glm::smoothstep(0.0f, Ford::kBankLength, inside));
    }
    return dip;
}

}  // namespace content
