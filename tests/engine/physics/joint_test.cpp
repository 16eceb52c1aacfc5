/*
 * Ties crates to each other or to the world, loads them through gravity, forces or moved anchors,
 * and checks where they end up. Tie puts the joint on the first body, and an axis left at its
 * default is locked. The joint holds the offset that the bodies have when they are tied, so tests
 * place them before that call.
 */
#include "engine/physics/physics_test.h"

namespace test {
namespace {

using engine::Joint;
using engine::JointMotion;
using engine::RigidBody;

// With a null target, the body is held to the world where it stands.
Joint& Tie(RigidBody& body, engine::Ref<RigidBody> to, const JointMotion& motion = {}) {
    auto& joint = body.Owner().Add<Joint>();
    joint.SetMotion(motion);
    joint.SetConnectedBody(to);
    return joint;
}

TEST(Joint, EachAxisGivesAsFarAsItsLimits) {
    const engine::JointAxis slide{-0.5f, 2.0f};
    const engine::JointAxis turn{-10.0f, 50.0f};
    const struct {
        JointMotion motion;
        glm::vec3 shift;
        glm::vec3 axis;
    } cases[] = {
        {{.alongX = slide}, engine::kRight, {}},   {{.alongY = slide}, engine::kUp, {}},
        {{.alongZ = slide}, engine::kForward, {}}, {{.aboutX = turn}, {}, engine::kRight},
        {{.aboutY = turn}, {}, engine::kUp},       {{.aboutZ = turn}, {}, engine::kForward},
    };
    for (const auto& c : cases) {
        for (const float way : {1.0f, -1.0f}) {
            SCOPED_TRACE(fmt::format("axis {}, way {}", &c - cases, way));
            SteppedEngine game;
            RigidBody& crate = MakeFloatingCrate({});
            Tie(crate, nullptr, c.motion);
            crate.Owner().Add<PhysicsProbe>().onPhysicsStep = [&] {
                // Force and torque push along and about all three axes at once, so an axis that
                // should be locked shows up as a shift or a turn. Uneven limits, such as -0.5 and
                // 2, tell the two ends apart.
                crate.AddForce(glm::vec3(5.0f * way));
                crate.AddTorque(glm::vec3(way));
            };
            game.Run(2.0f);
            const float degrees = way > 0.0f ? turn.max : turn.min;
            const glm::quat expected =
                c.axis == glm::vec3() ? glm::quat() : engine::AngleAxis(degrees, c.axis);
            EXPECT_TRUE(Within(0.01f, crate.Position(), c.shift * (way > 0.0f ? slide.max : slide.min)));
            EXPECT_LT(engine::Angle(crate.Rotation(), expected), 1.0f);
        }
    }
}

TEST(Joint, ASpringSagsAsDescribedAndComesToRestHoweverHardItIsDamped) {
    for (const float dampedMass : {1.0f, 400.0f}) {
        SteppedEngine game;
        RigidBody& crate = MakeCrate({});
        // Only y gives way. The crate has mass 1, so its weight of 9.81 should stretch the spring
        // by 0.02; the damping may change how it gets there, not where it settles.
        Tie(crate, nullptr,
            {.alongY = engine::JointAxis::Free(engine::Spring::Carrying(9.81f, 0.02f, dampedMass))});
        game.Run(1.9f);
        EXPECT_NEAR(crate.Position().y, -0.02f, 0.005f);
        EXPECT_NEAR(crate.Velocity().y, 0.0f, 0.11f);
    }
}

TEST(Joint, ItsBodyAndAnchorCanChangeWhileItHolds) {
    SteppedEngine game;
    RigidBody& hook = MakeCrate({0, 5, 0});
    RigidBody& other = MakeCrate({10, 5, 0});
    hook.SetKinematic(true);
    other.SetKinematic(true);
    RigidBody& load = MakeCrate({0, 3, 0});
    // Drag holds the fall at the end to about 9.81 / 5 = 2 a second, hence the mild bound of 1
    // from a start at 2.
    load.drag = 5.0f;
    Joint& joint = Tie(load, hook);
    game.Run(3.0f);
    EXPECT_TRUE(Within(0.01f, load.Position(), {0, 3, 0}));

    hook.GetTransform().Translate({0, 1, 0});
    game.Run(1.0f);
    EXPECT_TRUE(Within(0.01f, load.Position(), {0, 4, 0}));

    joint.SetConnectedBody(other);
    // Counted from the new body, which puts the load at 5 - 3 = 2 in y.
    joint.SetConnectedAnchor({0, -3, 0});
    game.Run(1.0f);
    EXPECT_TRUE(Within(0.01f, load.Position(), {10, 2, 0}));

    engine::DestroyNow(other.Owner());
    game.Run(1.0f);
    EXPECT_LT(load.Position().y, 1.0f);
}

TEST(Joint, BreaksUnderMoreThanItsBreakForce) {
    // A crate of mass 1 pulls with 9.81: 11 holds, 9 gives way, and 0 counts as broken at once,
    // before any step.
    const struct {
        float breakForce;
        bool breaks;
    } cases[] = {{11.0f, false}, {9.0f, true}, {0.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.breakForce);
        SteppedEngine game;
        RigidBody& crate = MakeCrate({});
        Joint& joint = Tie(crate, nullptr);
        joint.SetBreakForce(c.breakForce);
        EXPECT_EQ(joint.IsBroken(), c.breakForce == 0.0f);
        game.Run(1.0f);
        EXPECT_EQ(joint.IsBroken(), c.breaks);
        EXPECT_EQ(crate.Position().y < -1.0f, c.breaks);
    }
}

TEST(Joint, AnAssemblyPassesThroughItselfUntilItComesApart) {
    SteppedEngine game;
    RigidBody& hub = MakeFloatingCrate({0, 5, 0});
    RigidBody& first = MakeFloatingCrate({});
    // It overlaps the first crate, and both are tied to the hub rather than to each other, yet
    // they must not collide while both joints hold.
    RigidBody& second = MakeFloatingCrate({0.5f, 0, 0});
    const auto& probe = first.Owner().Add<PhysicsProbe>();
    Tie(first, hub);
    Joint& joint = Tie(second, hub);
    game.Step(10);
    EXPECT_TRUE(probe.impacts.empty());

    joint.SetBreakForce(0.0f);
    game.Step(10);
    EXPECT_EQ(probe.impacts.size(), 1u);
}

TEST(Joint, AnAnimatedRagdollFallsFromWhereItIsAndHoldsTogether) {
    SteppedEngine game;
    MakeSheet({}, {200, 200});
    const engine::Refs<RigidBody> limbs = MakeRagdoll({});
    const auto setLimp = [&](bool limp) {
        for (const auto& limb : limbs) {
            limb->SetKinematic(!limp);
            limb->Owner().Get<engine::Collider>()->SetEnabled(limp);
        }
    };
    setLimp(false);
    const glm::vec3 neck = limbs[2]->GetTransform().LocalPosition();
    for (int step = 0; step < 50; ++step) {
        // 50 steps of 0.2 bring the figure to x = 10 at 10 units a second. The later bound of 3
        // around 10 fails if much of that speed is kept when it goes limp.
        limbs[0]->GetTransform().Root().Translate({0.2f, 0, 0});
        limbs[3]->GetTransform().Rotate({1, 0, 0});
        game.Step();
    }

    setLimp(true);
    limbs[0]->AddForce({0, 300, 600}, engine::ForceMode::Impulse);
    game.Run(5.0f);
    EXPECT_NEAR(limbs[0]->Position().x, 10.0f, 3.0f);
    EXPECT_GT(limbs[0]->Position().z, 10.0f);
    EXPECT_TRUE(Within(0.03f, limbs[2]->GetTransform().LocalPosition(), neck));
    // Between 0 and 0.6: lying on the sheet, neither standing nor sunk through it.
    for (const auto& limb : limbs) EXPECT_NEAR(limb->WorldCentreOfMass().y, 0.3f, 0.3f);
    EXPECT_TRUE(game.RunUntil([&] { return limbs[0]->IsAsleep(); }));
}

}  // namespace
}  // namespace test
