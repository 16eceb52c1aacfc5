/*
 * Tests movement, placement and measuring along Bezier paths. Most component tests use a straight
 * path along x, where a distance along the path equals the x coordinate and expected places can be
 * worked out by hand. VertexPath gets its points directly, without scene objects, and the curve
 * functions are checked as plain maths. Components are also tried with no path or one of zero
 * length, which must do no harm to their results.
 */
#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "engine/path/scene_path.h"
#include "engine/scene/scene_object.h"
#include "modules/paths/bezier_curves.h"
#include "modules/paths/bezier_path_interpolator.h"
#include "modules/paths/object_placement_on_path.h"
#include "modules/paths/path_followers.h"
#include "modules/paths/vertex_path.h"
#include "support/test_engine.h"

namespace Module::Path {
namespace {

using testing::ElementsAre;

MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    // The tolerance is a distance in space, 0.02 in total and not per axis.
    return glm::distance(arg, glm::vec3(x, y, z)) < 0.02f;
}

/// Along x, so that its right is the world's back.
engine::ScenePath& StraightPath(float length) {
    auto& path = engine::CreateObject("Path").Add<engine::ScenePath>();
    path.path = engine::BezierPath({{0, 0, 0}, {length, 0, 0}});
    return path;
}

VertexPath VertexPathThrough(const std::vector<glm::vec3>& points) {
    // Neighbouring cubic segments share an anchor, so n segments have 3n + 1 points and n + 1
    // anchors: 7 points give 3 anchors.
    return {engine::Refs<engine::Transform>(points.size() / 3 + 1), points};
}

TEST(PathObjectMover, TurnsAlongThePathAndWrapsAtItsEnd) {
    test::TestEngine game;
    engine::Transform& cart = engine::CreateObject("Cart").GetTransform();
    auto& mover = cart.Owner().Add<PathObjectMover>();
    mover._bezierPath = StraightPath(10);
    mover._movingObject = cart;
    mover._forwardVelocity = 6.0f;
    game.Step();
    // The cart starts facing z and the path runs along x, a turn of 90 degrees. One step covers a
    // tenth of it, so the cart turns gradually instead of snapping round.
    EXPECT_NEAR(cart.Euler().y, 9.0f, 0.1f);
    game.Step(119);
    // 120 steps make two seconds, and 6 a second gives 12. Past the end at 10 the cart starts over
    // and stands at 2.
    EXPECT_THAT(cart.Position(), IsAt(2, 0, 0));
    EXPECT_THAT(cart.Forward(), IsAt(1, 0, 0));
}

TEST(ObjectPositionOnPath, IsDisplacedAlongThePathsOwnAxes) {
    test::TestEngine game;
    auto& marker = engine::CreateObject("Marker").Add<ObjectPositionOnPath>();
    marker._positionOffset = {0, 10, 0};
    marker._horizontal = 7.0f;
    marker._vertical = 0.25f;
    marker.ChangePositionAndRotation();
    // Without a path not even the fixed offset is applied.
    EXPECT_THAT(marker.GetTransform().Position(), IsAt(0, 0, 0));

    marker.PassData(StraightPath(10), 4, 3, 2);
    marker.ChangePositionAndRotation();
    // 4 along the path is x, and 3 to the path's right is z -3. The offset of 10 is added in world
    // axes, and y ends one below it.
    EXPECT_THAT(marker.GetTransform().Position(), IsAt(4, 9, -3));
    EXPECT_THAT(marker.GetTransform().Forward(), IsAt(0, 0, 1));

    marker.PassData(StraightPath(0), 4, 0, 0);
    // PassData limits the distance to the path's length, here 0.
    EXPECT_EQ(marker._forward, 0.0f);
}

TEST(BezierPathInterpolator, ReportsEachEntryAndExitOnce) {
    const struct {
        float length;
        glm::vec2 window;
        std::vector<float> visits;
        std::string heard;
    } cases[] = {
        {10, {0.2f, 0.6f}, {1, 3, 5, 8, 9}, "0.0 in 0.5 0.5 1.0 out 1.0 1.0 1.0 "},
        {10, {0.2f, 0.6f}, {1, 9}, "0.0 1.0 "},
        {10, {0.5f, 0.5f}, {4, 6}, "0.0 1.0 "},
        {0, {0.0f, 1.0f}, {4}, "in 0.0 0.0 "},
    };
    for (const auto& c : cases) {
        test::TestEngine game;
        auto& progress = engine::CreateObject("Follower").Add<BezierPathInterpolator>();
        progress.AssignPathFollowingObject(progress.GetTransform());
        progress._remapInMin = c.window.x;
        progress._remapInMax = c.window.y;
        progress._remapOutMax = 2.0f;
        std::string heard;
        progress.OnPassingRemapEnteredValue.Add(
            [&](float value) { heard += fmt::format("in {:.1f} ", value); });
        progress.OnPassingRemapExitValue.Add(
            [&](float value) { heard += fmt::format("out {:.1f} ", value); });
        progress.OnPassingRemapValue.Add([&](float value) { heard += fmt::format("{:.1f} ", value); });
        // A step without a path must stay silent, since anything heard here would lead the
        // expected text.
        game.Step();

        progress._bezierPathReference = StraightPath(c.length);
        for (const float x : c.visits) {
            // One unit beside the path, so progress has to come from the nearest point on it.
            progress.GetTransform().SetPosition({x, 0, 1});
            game.Step();
        }
        EXPECT_EQ(heard, c.heard);
    }
}

TEST(ObjectPlacementOnPath, ClearsItsChildrenAndSamplesUpToTheEnd) {
    test::TestEngine game;
    auto& placement = engine::CreateObject("Row").Add<ObjectPlacementOnPath>();
    const engine::Ref old = placement.Owner().AddChild("Old");
    placement.PlaceObject();
    EXPECT_THAT(game.TakeErrors(), ElementsAre("No path is assigned"));
    // The path is checked before the children are cleared, so a failed call costs nothing.
    EXPECT_TRUE(old);

    placement._bezierPathReference = StraightPath(29);
    placement._horizontalOffset = 2.0f;
    placement._verticalOffset = 1.0f;
    // Fixed random draws make the first place predictable.
    engine::random::Source().Script({1.0f, 0.0f});
    const auto places = placement.PlaceObject();
    EXPECT_EQ(places.size(), 9u);
    // 2.9 is a tenth of the length 29. The offsets of 2 and 1 come out as z -2 and y -1.
    EXPECT_THAT(places.at(0).position, IsAt(2.9f, -1, -2));
    EXPECT_EQ(placement.GetTransform().ChildCount(), 0);

    placement._distanceDelta = 0.0f;
    // A step of 0 would never reach the end, so it yields a single place.
    EXPECT_EQ(placement.PlaceObject().size(), 1u);
    placement._destinationOffset = 1.0f;
    EXPECT_TRUE(placement.PlaceObject().empty());
}

TEST(VertexPath, SpacesItsVerticesEvenlyAcrossSegmentsAndClampsItsQueries) {
    // The first segment is 3 long and the second 2.3. With a vertex every 0.5, eleven fit, and the
    // last 0.3 is left off, so the path ends at x = 2 with length 5. The second segment's handles
    // lie close to its ends, so equal steps of the curve parameter would not be equal distances.
    const VertexPath path = VertexPathThrough(
        {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0.1f, 0, 3}, {2, 0, 3}, {2.3f, 0, 3}});
    ASSERT_EQ(path.NumberOfVertexPoints(), 11);
    EXPECT_NEAR(path.VertexPathLength(), 5.0f, 0.01f);
    EXPECT_EQ(path.VertexPoints().back().AnchorPoint(), std::pair(1, 2));

    EXPECT_THAT(path.GetPointAtDistance(1.2f), IsAt(0, 0, 1.2f));
    // Time is a share of the length: 0.85 * 5 is 4.25, which is 1.25 into the second segment.
    EXPECT_THAT(path.GetPointAtTime(0.85f), IsAt(1.25f, 0, 3));
    EXPECT_THAT(path.GetPointAtTime(-4), IsAt(0, 0, 0));
    EXPECT_THAT(path.GetPointAtTime(4), IsAt(2, 0, 3));
    EXPECT_THAT(path.GetRotationAtDistance(99) * engine::kForward, IsAt(1, 0, 0));
    EXPECT_NEAR(path.GetClosestDistanceAlongPath({1.3f, 1, 4}), 4.3f, 0.01f);
}

TEST(VertexPath, OneShorterThanTheSpacingIsAPoint) {
    // Only 0.3 long, so a single vertex remains and the length is 0. Time, rotation and closest
    // distance must still be defined and not come from a division by that length.
    const VertexPath path = VertexPathThrough({{1, 0, 0}, {1.1f, 0, 0}, {1.2f, 0, 0}, {1.3f, 0, 0}});
    EXPECT_EQ(path.VertexPoints().at(0).Time(), 0.0f);
    EXPECT_THAT(path.GetPointAtDistance(0.2f), IsAt(1, 0, 0));
    EXPECT_EQ(path.GetRotationAtDistance(0.2f), glm::quat());
    EXPECT_EQ(path.GetClosestDistanceAlongPath({5, 0, 0}), 0.0f);
}

TEST(BeizerCurveUtility, TheDerivativeIsTheSlopeOfTheCurve) {
    using namespace BeizerCurveUtility;
    const glm::vec3 a(0, 0, 0), b(1, 2, 0), c(3, 2, 1), d(4, 0, 5);
    // The slope is measured between two points 0.01 either side of 0.3, which for a cubic is far
    // closer than the matcher's tolerance.
    const glm::vec3 slope = (CubicCurve(a, b, c, d, 0.31f) - CubicCurve(a, b, c, d, 0.29f)) / 0.02f;
    EXPECT_THAT(EvaluateCurveDerivative(a, b, c, d, 0.3f), IsAt(slope.x, slope.y, slope.z));
    // A parameter below 0 is treated as 0, where the slope is 3 * (b - a), or (3, 6, 0).
    EXPECT_THAT(EvaluateCurveDerivative(a, b, c, d, -1.0f), IsAt(3, 6, 0));
}

}  // namespace
}  // namespace Module::Path
