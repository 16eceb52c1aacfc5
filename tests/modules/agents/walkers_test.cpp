/*
 * Drives touch-controlled walkers through scripted presses, moves and releases on a simulated
 * screen, then checks where they stand and what speed they report. The shared fixture starts an
 * engine with a camera and a green. From there a test adds a joystick walker or a dragged one, and
 * for the tunnel cases a trigger with three travel points. Time passes only through the game
 * object's calls, so an expectation holds for the moment reached by the steps and runs before it.
 * Tunnel callbacks append words to one string, which records their order as well as their number.
 */
#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics_test.h"
#include "foundation/levels/game_level_manager.h"
#include "foundation/values/build_spec_manager.h"
#include "modules/agents/agent_mover.h"
#include "modules/agents/agent_tunnel_linker.h"
#include "modules/agents/player_controller_on_nav_mesh.h"
#include "scenes/render_scenes.h"
#include "scenes/village_scenes.h"

namespace {

using test::Within;

// With 192 pixels to a unit, a press at height 480 lands 2.5 units below the centre, which puts
// the centre at 960.
constexpr glm::vec2 kPress{540, 480};
constexpr float kPixelsPerUnit = 192;

class Walkers : public testing::Test {
protected:
    explicit Walkers(engine::EngineSettings settings = {}) : game(std::move(settings)) {
        test::AddCamera({-10, 10, 0}, {});
        engine::Build(test::AddGreen);
    }

    /// At the origin, with a hop that arrives at once.
    template <class Linker>
    Linker& AddTunnel() {
        auto& linker = test::MakeTrigger({}, {1, 1, 1}).Owner().Add<Linker>();
        // The path is 0, then 3.5 along z, then 3.5 along x, 7 units in total. Timings in the
        // tunnel tests follow from these lengths.
        for (const glm::vec3& point : {glm::vec3(), glm::vec3(0, 0, 3.5f), glm::vec3(3.5f, 0, 3.5f)}) {
            linker.travelPoints.push_back(engine::CreateObject("Point", point).GetTransform());
        }
        linker.onLinkInit.Bind([this] { heard += "init "; });
        linker.onLinkStart.Bind([this] { heard += "start "; });
        linker.onLinkEnd.Bind([this] { heard += "end"; });
        return linker;
    }

    // Returns whether a 300 pixel upward drag moved the walker more than half a unit. The start is
    // read before stepping, so movement during the two settling steps counts too.
    bool FollowsADrag(const AgentMover& mover) {
        const glm::vec3 start = mover.GetTransform().Position();
        game.Step(2);
        game.Drag(kPress, kPress + glm::vec2(0, 300), 30);
        return glm::distance(mover.GetTransform().Position(), start) > 0.5f;
    }

    test::TestEngine game;
    std::string heard;
};

TEST_F(Walkers, TheJoysticksReachSetsTheSpeedAndTheKnob) {
    PlayerControllerOnNavMesh& player = test::AddJoystickWalker({});
    player.EnableTouchController();
    // A press without movement places the joystick under the finger but gives no speed yet.
    game.Press(kPress);
    EXPECT_TRUE(Within(1e-4f, player.visualSetOfController->GetTransform().LocalPosition(), {0, -2.5f, 1}));
    EXPECT_EQ(player.GetPlayerMovementSpeed(), 0);

    const struct {
        glm::vec2 reach;
        float speed;
        glm::vec3 knob;
    } cases[] = {
        {{0.1f, 0}, 0, {0, 0, 1}},
        {{0.6f, 0}, 2, {0.6f, 0, 0}},
        {{-1.2f, 1.6f}, 4, {-0.6f, 0.8f, 0}},
    };
    // Reach is in units from the press. 0.1 is too short to move the walker, 0.6 gives speed 2
    // with the knob under the finger, and (-1.2, 1.6), which has length 2, gives speed 4 with the
    // knob held at length 1, hence (-0.6, 0.8).
    for (const auto& c : cases) {
        game.MoveTo(kPress + c.reach * kPixelsPerUnit);
        EXPECT_NEAR(player.GetPlayerMovementSpeed(), c.speed, 1e-3f);
        EXPECT_TRUE(Within(1e-3f, player.pointer->LocalPosition(), c.knob));
    }
    EXPECT_TRUE(player.visualSetOfController->IsActive());
    game.Release();
    EXPECT_FALSE(player.visualSetOfController->IsActive());
}

TEST_F(Walkers, EachStepOfFingerMovementPushesTheDestinationOnceAndAReleaseDropsIt) {
    PlayerControllerOnNavMesh& player = test::AddJoystickWalker({});
    engine::NavAgent& agent = *player.playerNavMeshReference;
    player.EnableTouchController();
    // Enabling, disabling and enabling again must leave one set of touch handlers. A leftover set
    // would push the destination twice per step and miss the 8 units expected below.
    player.DisableTouchController();
    player.EnableTouchController();
    game.Press(kPress);
    game.Step();
    game.MoveTo(kPress + glm::vec2(0, 300), 8);
    game.Run(0.5f);
    EXPECT_TRUE(Within(0.3f, agent.Destination(), {0, 0, 8}));
    EXPECT_GT(game.CountLogged("Direction Vector : (0.00, 1.00, 0.00)"), 0);

    game.Release();
    game.Run(1.0f);
    // After the release the agent rests near z 2.2, well short of the 8 it was heading for, so the
    // rest of the way was dropped.
    EXPECT_NEAR(agent.GetTransform().Position().z, 2.2f, 0.5f);
    player.DisableTouchController();
    game.Step();
    EXPECT_FALSE(agent.IsEnabled());
}

TEST_F(Walkers, ADragAimsAlongTheCamerasAxesAndItsEndStopsTheAgent) {
    const AgentMover& mover = test::AddDraggedWalker({});
    game.Press(kPress);
    game.Step(2);
    game.MoveTo(kPress + glm::vec2(100, 300), 5);
    game.Run(0.5f);
    // Screen up maps to +x and screen right to -z here, at 100 pixels a unit: 300 up gives x 3,
    // and 100 right gives z -1.
    EXPECT_TRUE(Within(0.15f, mover.tracker->Position() - mover.GetTransform().Position(), {3, 0, -1}));
    EXPECT_NEAR(mover.anim->GetFloat("speed"), 3.5f, 0.1f);
    game.Release();
    game.Run(0.5f);
    EXPECT_NEAR(mover.anim->GetFloat("speed"), 0, 0.01f);
}

TEST_F(Walkers, ATunnelTakesTheFirstAgentThroughItsPointsAndGivesControlBack) {
    AddTunnel<AgentTunnelLinker>();
    const AgentMover& first = test::AddDraggedWalker({});
    // At speed 3.5, one second covers the first 3.5 units, so the walker is at the middle point
    // and still moving.
    game.Run(1.0f);
    EXPECT_TRUE(Within(0.3f, first.GetTransform().Position(), {0, 0, 3.5f}));
    EXPECT_EQ(first.anim->GetFloat("speed"), 3.5f);

    const AgentMover& second = test::AddDraggedWalker({});
    game.Run(1.3f);
    // By now 2.3 seconds have passed, enough for the 7 units. The second walker stands in the
    // trigger too, yet a link of its own would have added more words to the string.
    EXPECT_EQ(heard, "init start end");
    EXPECT_TRUE(Within(0.3f, second.GetTransform().Position(), {}));
    EXPECT_TRUE(FollowsADrag(first));
}

TEST_F(Walkers, ASectionEndMovesTheLevelOnAndKeepsTheAgent) {
    const auto& levels = engine::CreateObject("Levels").Add<GameLevelManager>();
    auto& tunnel = AddTunnel<SectionEndTunnelLinker>();
    tunnel.SkipInit();
    tunnel.isTeleport = true;
    tunnel.travelSpeed = 14;
    const AgentMover& mover = test::AddDraggedWalker({});
    // The 7 units at speed 14 take half a second, so 0.3 falls inside the trip and 0.7 after it. A
    // teleporting walker shows speed 0 on the way.
    game.Run(0.3f);
    EXPECT_EQ(mover.anim->GetFloat("speed"), 0);
    game.Run(0.4f);
    EXPECT_EQ(heard, "start end");
    EXPECT_EQ(levels.LevelNumberCurrent(), 2);
    // Unlike the plain tunnel, a section end does not hand the walker back to the finger.
    EXPECT_FALSE(FollowsADrag(mover));
}

class WalkersInAnAdvert : public Walkers {
protected:
    WalkersInAnAdvert() : Walkers({.screenSize = {1080, 1350}}) {}
};

TEST_F(WalkersInAnAdvert, IgnoreTheDrag) {
    engine::CreateObject("Build").Add<BuildSpecManager>();
    EXPECT_FALSE(FollowsADrag(test::AddDraggedWalker({})));
}

}  // namespace
