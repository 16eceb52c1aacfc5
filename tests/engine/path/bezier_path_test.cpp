/*
 * Checks smooth paths that are addressed by distance travelled rather than by curve parameter. A
 * path is built from points; distances are turned into points, directions and rotations, and
 * points in space back into the closest distance. The long track and the hairpin compare these two
 * directions with each other or with dense sampling, and the last test repeats the queries through
 * an object's transform.
 */
#include "engine/path/bezier_path.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/path/scene_path.h"
#include "engine/scene/scene_object.h"
#include "support/test_engine.h"

namespace {

using engine::BezierPath;
using engine::PathEnd;

/// About 1,500 units of bends and hills, with unevenly spaced control points.
BezierPath WindingTrack() {
    std::vector<glm::vec3> points;
    for (int i = 0; i <= 24; ++i) {
        // The remainder makes the spacing along z run 67, 67, 31 and repeat. Equal steps of the
        // curve parameter would then cover unequal distances.
        const float z = 55.0f * i + 12.0f * (i % 3);
        points.emplace_back(60.0f * std::sin(z / 70.0f), 6.0f * std::sin(z / 45.0f), z);
    }
    return BezierPath(points);
}

TEST(BezierPath, StopsOrWrapsBeyondItsEnds) {
    // The doubled point adds a piece of no length, which must not cause a division by zero or a
    // jump.
    const BezierPath path({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {10, 0, 0}});
    ASSERT_FLOAT_EQ(path.Length(), 10.0f);
    // Looping takes -2 to 8 and 22 to 2 on a length of 10. The full length itself stays at the end
    // and does not wrap to 0, so a traveller can arrive.
    const struct {
        float distance;
        PathEnd end;
        float x;
    } cases[] = {
        {3.3f, PathEnd::Stop, 3.3f},  {-2.0f, PathEnd::Stop, 0.0f}, {12.0f, PathEnd::Stop, 10.0f},
        {-2.0f, PathEnd::Loop, 8.0f}, {22.0f, PathEnd::Loop, 2.0f}, {path.Length(), PathEnd::Loop, 10.0f},
    };
    for (const auto& c : cases) EXPECT_NEAR(path.PointAt(c.distance, c.end).x, c.x, 1e-4f) << c.distance;
    EXPECT_EQ(path.ClosestDistance({-5, 1, 0}), 0.0f);
    EXPECT_EQ(path.ClosestDistance({50, 1, 0}), path.Length());
}

TEST(BezierPath, WithoutALengthIsAPoint) {
    const BezierPath path({{1, 2, 3}, {1, 2, 3}});
    EXPECT_EQ(path.PointAt(4.0f, PathEnd::Loop), glm::vec3(1, 2, 3));
    // Without a length there is no tangent to normalise, so the direction falls back to forward.
    EXPECT_EQ(path.DirectionAt(0.0f), engine::kForward);
    EXPECT_EQ(path.ClosestDistance({9, 9, 9}), 0.0f);
    EXPECT_EQ(BezierPath().ClosestPoint({}), glm::vec3());
}

TEST(BezierPath, PointsOnACircleGiveThatCircle) {
    std::vector<glm::vec3> points;
    for (int degrees = 0; degrees <= 180; degrees += 15)
        points.push_back(engine::FromEuler(0, degrees, 0) * engine::kForward * 20.0f);
    const BezierPath path(points);
    EXPECT_NEAR(path.Length(), 20.0f * engine::kPi, 0.05f);
    for (const glm::vec3& point : points) EXPECT_LT(glm::distance(path.ClosestPoint(point), point), 1e-3f);
    // The first and last 6 units are left out. Points are 20 * pi / 12 = 5.24 apart, so this skips
    // the outermost pieces, whose end points have a neighbour on one side only and may bend less
    // exactly.
    for (int step = 0; 6.0f + float(step) * 0.7f < path.Length() - 6.0f; ++step)
        EXPECT_NEAR(glm::length(path.PointAt(6.0f + float(step) * 0.7f)), 20.0f, 0.01f);
}

TEST(BezierPath, IsTravelledEvenlyAndTrackedEvenlyFromBeside) {
    const BezierPath path = WindingTrack();
    constexpr float kStep = 0.37f;
    for (float d = 0.0f; d + kStep < path.Length(); d += kStep) {
        SCOPED_TRACE(d);
        // Over so short a step the chord is nearly as long as the arc, so its length should match
        // the distance asked for, whatever the spacing of the points.
        const glm::vec3 step = path.PointAt(d + kStep) - path.PointAt(d);
        const glm::quat rotation = path.RotationAt(d);
        ASSERT_NEAR(glm::length(step), kStep, 2e-3f);
        ASSERT_LT(engine::Angle(step, rotation * engine::kForward), 1.0f);
        ASSERT_NEAR((rotation * engine::kRight).y, 0.0f, 1e-5f);
        // From 8 units to the right and 1 above, the closest distance must come back as d. A
        // search that settled on a neighbouring piece would make a follower beside the track jerk.
        ASSERT_NEAR(path.ClosestDistance(path.PointAt(d) + rotation * glm::vec3(8, 1, 0)), d, 2e-3f);
    }
}

TEST(BezierPath, FindsTheNearerLegOfAHairpin) {
    const BezierPath path(
        {{0, 0, 0}, {0, 0, 80}, {0, 0, 100}, {3, 0, 104}, {6, 0, 100}, {6, 0, 80}, {6, 0, 0}});
    engine::RandomSource source(7);
    for (int i = 0; i < 200; ++i) {
        const glm::vec3 point{source.Range(-10.0f, 16.0f), 1.0f, source.Range(-10.0f, 120.0f)};
        float nearest = 1000.0f;
        // Samples the whole path every 0.1 units as a reference. The legs are 6 apart, so a search
        // that only improves a first guess can end on the wrong one; the result may be at most
        // 0.01 worse than the best sample.
        for (int step = 0; float(step) * 0.1f < path.Length(); ++step)
            nearest = std::min(nearest, glm::distance(point, path.PointAt(float(step) * 0.1f)));
        ASSERT_LE(glm::distance(point, path.ClosestPoint(point)), nearest + 0.01f);
    }
}

TEST(ScenePath, MovesAndTurnsWithItsObject) {
    test::TestEngine game;
    auto& track = engine::CreateObject("Track", {5, 0, 0}).Add<engine::ScenePath>();
    track.path = BezierPath({{0, 0, 0}, {0, 0, 10}});
    track.GetTransform().SetEuler({0, 90, 0});
    // The object is at x = 5 and turned by 90 degrees, so the path's local z runs along world x
    // from 5 to 15. The point at x = 8 is then 3 along, and its z of 4 is the sideways gap.
    EXPECT_NEAR(track.ClosestDistance({8, 0, 4}), 3.0f, 1e-4f);
    EXPECT_LT(glm::distance(track.ClosestPoint({8, 0, 4}), {8, 0, 0}), 1e-4f);
    EXPECT_LT(glm::distance(track.DirectionAt(3.0f), engine::kRight), 1e-4f);
    EXPECT_LT(glm::distance(track.RotationAt(3.0f) * engine::kForward, engine::kRight), 1e-4f);
}

}  // namespace
