/*
 * Records what a late frame hook sees of a moving crate and checks that it advances by equal
 * amounts from frame to frame, though physics runs in steps of 0.02 that need not line up with the
 * frames. A first run without recording lets the motion settle. The last test writes a position in
 * that hook instead and expects it to stay.
 */
#include "engine/physics/physics_test.h"
#include "engine/physics/step_smoother.h"

namespace test {
namespace {

using engine::RigidBody;

TEST(Interpolation, BodiesAndTheirFollowersMoveEvenlyAtAnyFrameRate) {
    for (const float rate : {30.0f, 60.0f, 120.0f, 144.0f}) {
        SCOPED_TRACE(rate);
        TestEngine game;
        game.Clock().frameTime = 1.0f / rate;
        RigidBody& crate = MakeFloatingCrate({}, {0, 0, 30});
        engine::SceneObject& rig = engine::CreateObject("Rig");
        rig.Add<engine::StepSmoother>();
        auto& probe = rig.Add<PhysicsProbe>();
        glm::vec3 sample;
        probe.onPhysicsStep = [&] {
            sample = crate.GetTransform().Position();
            crate.MoveRotation(engine::FromEuler(0, 2, 0) * crate.Rotation());
        };
        probe.onFrame = [&] { rig.GetTransform().SetPosition(sample); };
        game.Run(0.2f);

        std::vector<glm::vec3> seen;
        probe.onLateFrame = [&] {
            const engine::Transform& shown = crate.GetTransform();
            // One vector holds three separate measures: the crate's z, the follower's z and the
            // crate's heading in degrees.
            seen.emplace_back(shown.Position().z, rig.GetTransform().Position().z, shown.Euler().y);
        };
        game.Run(0.5f);
        for (std::size_t frame = 1; frame < seen.size(); ++frame) {
            // At 30 frames a second a frame holds one or two steps, so raw poses would advance by
            // 0.6 or 1.2 rather than 1. The turn of 2 degrees a step makes 100 a second.
            ASSERT_TRUE(Within(0.01f, seen[frame] - seen[frame - 1], glm::vec3(30, 30, 100) / rate));
        }
    }
}

TEST(Interpolation, ABodyNudgedInEveryFrameStillMovesEvenly) {
    TestEngine game;
    RigidBody& crate = MakeFloatingCrate({}, {0, 0, 30});
    auto& probe = crate.Owner().Add<PhysicsProbe>();
    probe.onFrame = [&] { crate.GetTransform().Translate({0.01f, 0, 0}); };
    game.Run(0.2f);
    std::vector<glm::vec3> seen;
    probe.onLateFrame = [&] { seen.push_back(crate.GetTransform().Position()); };
    game.Run(0.5f);
    for (std::size_t frame = 1; frame < seen.size(); ++frame) {
        ASSERT_TRUE(Within(1e-3f, seen[frame] - seen[frame - 1], {0.01f, 0, 0.5f}));
    }
}

TEST(Interpolation, WhatALateHookSetsIsKept) {
    TestEngine game;
    RigidBody& crate = MakeFloatingCrate({}, {0, 0, 1});
    auto& probe = crate.Owner().Add<PhysicsProbe>();
    game.Step(5);
    probe.onLateFrame = [&] {
        crate.GetTransform().SetPosition({7, 0, 0});
        // Nothing else lies below this ray, so it hits only if the collider has followed the
        // transform at once.
        EXPECT_TRUE(engine::physics::CastRay({{7, 5, 0}, -engine::kUp}));
    };
    game.Step();
    EXPECT_TRUE(Within(1e-5f, crate.GetTransform().Position(), {7, 0, 0}));
    EXPECT_TRUE(Within(1e-5f, crate.Position(), {7, 0, 0}));
}

}  // namespace
}  // namespace test
