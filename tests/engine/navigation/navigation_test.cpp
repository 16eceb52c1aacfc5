/*
 * Builds walkable surfaces from quads, puts agents on them and checks where these go. Floors and a
 * long road supply the ground; agents get a destination or a warp, the engine is stepped, and
 * positions and velocities are compared with the geometry. Surfaces and agents register with the
 * running engine, so the engine must be made first in each test.
 */
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/scene/scene_object.h"
#include "support/test_engine.h"

namespace {

using engine::kAllNavAreas;
using engine::NavAgent;
using engine::NavSurface;
using engine::NearestNavPoint;

// Two triangles that share the diagonal from corner 0 to corner 2. The corners must run round the
// quad in order, clockwise seen from above, as both builders below list them.
constexpr std::uint32_t kQuad[] = {0, 1, 2, 0, 2, 3};

/// Level ground between two corners, given as x and z.
NavSurface& AddFloor(glm::vec2 low, glm::vec2 high, int area = 0) {
    const glm::vec3 corners[] = {
        {low.x, 0, low.y}, {low.x, 0, high.y}, {high.x, 0, high.y}, {high.x, 0, low.y}};
    auto& surface = engine::CreateObject("Floor").Add<NavSurface>();
    surface.Add(corners, kQuad, area);
    return surface;
}

glm::vec3 RoadCentre(float z) {
    return {40.0f * std::sin(z / 70.0f), 4.0f * std::sin(z / 30.0f), z};
}

/// A road 1,200 long and 20 wide that winds and rolls.
void AddRoad() {
    const glm::vec3 side(10, 0, 0);
    auto& surface = engine::CreateObject("Road").Add<NavSurface>();
    // 600 quads of length 2 give the 1,200 units. Neighbouring quads share no vertices, but their
    // touching corners come from the same RoadCentre call and coincide exactly, so the road has no
    // gaps.
    for (int step = 0; step < 600; ++step) {
        const float z = float(step * 2);
        const glm::vec3 corners[] = {RoadCentre(z) - side, RoadCentre(z + 2) - side, RoadCentre(z + 2) + side,
                                     RoadCentre(z) + side};
        surface.Add(corners, kQuad);
    }
}

NavAgent& AddAgent(glm::vec3 position) {
    return engine::CreateObject("Agent", position).Add<NavAgent>();
}

float DistanceTo(const NavAgent& agent, glm::vec3 point) {
    return glm::distance(agent.GetTransform().Position(), point);
}

TEST(NavSurface, GivesTheNearestPointWithinTheToleranceAndAreas) {
    test::TestEngine game;
    EXPECT_FALSE(NearestNavPoint({}, 1000));
    AddFloor({-10, -10}, {10, 10});
    AddFloor({-10, -10}, {10, 10}, /*area=*/3).GetTransform().SetPosition({100, 5, 0});

    // The mesh ends half a unit inside the floor, so the nearest point to x = 12 is 9.5. From the
    // corner (12, 12) it is 2.5 away on both axes, 3.54 in all, and a tolerance of 3 finds
    // nothing. Areas are a bit mask: area 3 is matched by 1 << 3, and a mask without a surface
    // finds nothing even at infinite tolerance.
    const struct {
        glm::vec3 from;
        float tolerance;
        int areas;
        std::optional<glm::vec3> nearest;
    } cases[] = {
        {{1, 0.4f, 2}, 0.5f, kAllNavAreas, glm::vec3(1, 0, 2)},
        {{1, 0.6f, 2}, 0.5f, kAllNavAreas, {}},
        {{12, 0, 0}, 3, kAllNavAreas, glm::vec3(9.5f, 0, 0)},
        {{12, 0, 12}, 3, kAllNavAreas, {}},
        {{0, 0, -900}, 1000, 1, glm::vec3(0, 0, -9.5f)},
        {{0, 0, 0}, 1000, 1 << 3, glm::vec3(90.5f, 5, 0)},
        {{0, 0, 0}, std::numeric_limits<float>::infinity(), 1 << 2, {}},
        {{std::nanf(""), 0, 0}, 1000, kAllNavAreas, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("from {}, {}, {} within {}", c.from.x, c.from.y, c.from.z, c.tolerance));
        const auto nearest = NearestNavPoint(c.from, c.tolerance, c.areas);
        ASSERT_EQ(nearest.has_value(), c.nearest.has_value());
        if (!nearest) continue;
        EXPECT_LT(glm::distance(*nearest, *c.nearest), 0.3f);
        // Height is held to a tighter limit than the position as a whole, since an error there
        // would make feet sink or float.
        EXPECT_NEAR(nearest->y, c.nearest->y, 0.03f);
    }
}

TEST(NavAgent, WalksAtItsSpeedFacingForwardAndComesToRestAtItsDestination) {
    test::TestEngine game;
    // The agent is created before there is any floor, and one unit above it. It must still find
    // the mesh once the floor is added.
    auto& agent = AddAgent({-20, 1, 0});
    AddFloor({-30, -10}, {30, 10});
    agent.speed = 6;
    ASSERT_TRUE(agent.SetDestination({20, 0, 0}));
    game.Run(2);
    EXPECT_NEAR(agent.Velocity().x, 6, 0.01f);
    EXPECT_NEAR(agent.GetTransform().Forward().x, 1, 0.01f);

    agent.stopped = true;
    game.Run(2);
    // Two seconds at speed 6 lead from -20 to -8, and the stop must hold it there. The destination
    // survives the stop: the remaining 28 units take under 5 of the 7 seconds that follow.
    EXPECT_LT(DistanceTo(agent, {-8, 0, 0}), 0.3f);
    agent.stopped = false;
    game.Run(7);
    EXPECT_LT(DistanceTo(agent, {20, 0, 0}), 0.05f);
    EXPECT_EQ(agent.Velocity(), glm::vec3());
}

TEST(NavAgent, ReachesTheNearestPointFromAnywhereEvenAlongAnEdge) {
    test::TestEngine game;
    AddFloor({-32, -16}, {32, 16});
    auto& agent = AddAgent({});
    agent.speed = 9;
    engine::RandomSource random;
    // Whole multiples of 8 that reach the floor's border and corners. Trips therefore often start
    // or end outside the inset mesh, or run exactly along its edge.
    const auto anywhere = [&] { return glm::vec3(random.Range(-4, 5) * 8, 0, random.Range(-2, 3) * 8); };
    for (int trip = 0; trip < 200; ++trip) {
        const glm::vec3 from = anywhere();
        const glm::vec3 to = anywhere();
        agent.Warp(from);
        agent.SetDestination(to);
        // The agent can only reach the mesh, so its goal is the nearest point there. A corner lies
        // about 0.71 from it, well within the tolerance of 2.
        const glm::vec3 goal = NearestNavPoint(to, 2).value();
        // 30 percent more than the straight line needs, plus a second for starting and braking.
        // That second also covers a trip whose two ends are the same.
        const float time = glm::distance(from, to) / agent.speed * 1.3f + 1;
        EXPECT_TRUE(game.RunUntil([&] { return DistanceTo(agent, goal) < 0.1f; }, time))
            << fmt::format("from {}, {} to {}, {}", from.x, from.z, to.x, to.z);
    }
}

TEST(NavAgent, FindsAWayThatLeadsFarFromTheStraightLine) {
    test::TestEngine game;
    // Two lanes with a gap of 4 between them, joined only at the far end. Start and goal are 10
    // apart, but the way round is about 184 units, or 18.4 s at speed 10, so the search has to
    // lead away from the goal first.
    AddFloor({-8, 0}, {-2, 100});
    AddFloor({2, 0}, {8, 100});
    AddFloor({-8, 94}, {8, 100});
    auto& agent = AddAgent({-5, 0, 5});
    agent.speed = 10;
    agent.SetDestination({5, 0, 5});
    EXPECT_TRUE(game.RunUntil([&] { return DistanceTo(agent, {5, 0, 5}) < 0.1f; }, 25));
}

TEST(NavAgent, ChasingAPointJustAheadKeepsItsSpeedAndItsFeetOnARollingRoad) {
    test::TestEngine game;
    AddRoad();
    auto& agent = AddAgent(RoadCentre(10));
    agent.speed = 9;
    // The loop turns the object itself through LookAt, and the agent must not fight over the
    // rotation.
    agent.turnsItself = false;
    engine::Transform& transform = agent.GetTransform();
    float worstHeight = 0;
    for (float z = 10; z < 1150;) {
        transform.LookAt(RoadCentre(z + 5));
        const auto ahead = NearestNavPoint(transform.Position() + transform.Forward(), 0.5f);
        // The goal moves on every frame and is never more than a short step away. An agent that
        // braked for it, or lost its speed with each new destination, would fall below 8.5.
        ASSERT_TRUE(ahead && agent.SetDestination(*ahead));
        game.Step();
        z = transform.Position().z;
        // The first two units are left for getting up to speed.
        ASSERT_GT(glm::length(agent.Velocity()), z > 12 ? 8.5f : 0.0f) << "at " << z;
        worstHeight = std::max(worstHeight, std::abs(transform.Position().y - RoadCentre(z).y));
    }
    EXPECT_LT(worstHeight, 0.15f);
}

TEST(NavAgent, LeavesItsObjectAloneWhileDisabledOrOffTheMesh) {
    test::TestEngine game;
    auto& floor = AddFloor({-10, -10}, {10, 10});
    auto& agent = AddAgent({});
    agent.SetDestination({9, 0, 0});
    game.Run(0.5f);
    agent.SetEnabled(false);
    agent.GetTransform().SetPosition({0, 1, 5});
    EXPECT_FALSE(agent.SetDestination({}));
    game.Run(0.5f);
    // Exact equality, a unit above the floor: a disabled agent may not even pull its object down
    // to the mesh.
    EXPECT_EQ(DistanceTo(agent, {0, 1, 5}), 0);

    agent.SetEnabled(true);
    game.Run(0.5f);
    // Enabling puts the agent on the mesh below its object. It stays there and does not resume the
    // walk to x = 9 from before.
    EXPECT_LT(DistanceTo(agent, {0, 0, 5}), 0.05f);

    // A warp off the mesh reports failure but still moves the object, which then has to be left
    // where it is.
    EXPECT_FALSE(agent.Warp({50, 0, 0}));
    game.Step();
    EXPECT_EQ(DistanceTo(agent, {50, 0, 0}), 0);
    // Back on the mesh, so that the last check depends on the destroyed floor and not on the
    // failed warp.
    EXPECT_TRUE(agent.Warp({5, 0, 0}));

    engine::DestroyNow(floor.Owner());
    game.Step();
    EXPECT_FALSE(agent.IsOnMesh());
}

TEST(NavAgent, RefusesWhatIsNotFinite) {
    test::TestEngine game;
    AddFloor({-10, -10}, {10, 10});
    auto& agent = AddAgent({});
    const glm::vec3 bad(std::nanf(""));
    EXPECT_FALSE(agent.SetDestination(bad));
    EXPECT_FALSE(agent.Warp(bad));
    agent.SetVelocity(bad);
    // The speed is assigned directly, with no call that could refuse it. The agent then gets a
    // destination it could reach and must stay where it is, as one NaN step would spoil its
    // position for good.
    agent.speed = bad.x;
    agent.SetDestination({5, 0, 0});
    game.Run(0.2f);
    EXPECT_EQ(game.TakeErrors().size(), 3u);
    EXPECT_LT(DistanceTo(agent, {}), 0.05f);
}

TEST(NavAgent, TwoWhoMeetHeadOnPassEachOther) {
    test::TestEngine game;
    AddFloor({-10, -10}, {10, 10});
    auto& east = AddAgent({-5, 0, 0});
    auto& west = AddAgent({5, 0, 0});
    // The two paths are the same line in opposite directions, so neither agent has a natural side
    // to give way to. They must step aside without coming closer than 0.7 and still arrive.
    east.SetDestination({5, 0, 0});
    west.SetDestination({-5, 0, 0});
    for (int frame = 0; frame < 360; ++frame) {
        game.Step();
        ASSERT_GT(DistanceTo(east, west.GetTransform().Position()), 0.7f);
    }
    EXPECT_LT(DistanceTo(east, {5, 0, 0}), 0.1f);
    EXPECT_LT(DistanceTo(west, {-5, 0, 0}), 0.1f);
}

TEST(NavAgent, AGrowingCrowdAllWalksAndRepeatsExactlyHoweverFarTheBakingGotAhead) {
    // Plays the same scene in a new engine. The pause gives background baking of the road a head
    // start, which may change how long the work takes but not a single position.
    const auto play = [](bool letTheBakingGetAhead) {
        test::TestEngine game;
        AddRoad();
        game.Step();
        if (letTheBakingGetAhead) std::this_thread::sleep_for(std::chrono::milliseconds(300));
        std::vector<NavAgent*> agents;
        for (int i = 0; i < 100; ++i) {
            const int row = i / 10;
            // Rows of ten, one unit apart, start at z = 40 and go back 2 units per row to z = 22.
            // One agent joins per frame, so the later ones come up behind a crowd that is already
            // walking.
            agents.push_back(&AddAgent(RoadCentre(40.0f - float(row * 2)) + glm::vec3(i % 10 - 5, 0, 0)));
            agents.back()->SetDestination(RoadCentre(100));
            game.Step();
        }
        game.Run(1);
        std::vector<glm::vec3> positions;
        for (const NavAgent* agent : agents) {
            // Nobody may be stuck in the crowd, whatever its place in the rows.
            EXPECT_GT(agent->Velocity().z, 0.5f);
            positions.push_back(agent->GetTransform().Position());
        }
        return positions;
    };
    // Compares floats for exact equality, so even a different order of additions between the two
    // runs would show.
    EXPECT_EQ(play(false), play(true));
}

}  // namespace
