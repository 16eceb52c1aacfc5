/*
 * Drives single bodies, compounds and trees of bodies through short runs and compares speeds and
 * positions with hand calculations. Tests build a scene, act on a body through its own calls, its
 * colliders or its transform, and then step before they read the outcome. Crates are unit cubes of
 * mass 1 unless a test changes that, and gravity of 9.81 pulls on those not made floating.
 */
#include "engine/physics/physics_test.h"

namespace test {
namespace {

using engine::ForceMode;
using engine::RigidBody;

TEST(RigidBody, ForcesAndTorquesActAccordingToTheirMode) {
    constexpr float kMass = 4.0f;
    // A solid cube of edge 1 has an inertia of mass / 6 about its centre.
    constexpr float kInertia = kMass / 6.0f;
    // Force and Acceleration act for one step of 0.02, so a force of 1 on mass 4 gives 0.02 / 4 =
    // 0.005 in speed. Impulse and VelocityChange leave the step time out, and Acceleration and
    // VelocityChange leave out the mass.
    const struct {
        ForceMode mode;
        float speed;
        float spin;
    } cases[] = {
        {ForceMode::Force, 0.02f / kMass, 0.02f / kInertia},
        {ForceMode::Acceleration, 0.02f, 0.02f},
        {ForceMode::Impulse, 1.0f / kMass, 1.0f / kInertia},
        {ForceMode::VelocityChange, 1.0f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        SteppedEngine game;
        RigidBody& crate = MakeFloatingCrate({});
        RigidBody& struck = MakeFloatingCrate({10, 0, 0});
        crate.SetMass(kMass);
        struck.SetMass(kMass);
        crate.AddForce(engine::kForward, c.mode);
        crate.AddTorque(engine::kUp, c.mode);
        struck.AddForceAtPoint(engine::kForward, {9.5f, 0, 0}, c.mode);
        // Three steps for one call: the push must be spent in the first and not act again.
        game.Step(3);
        EXPECT_TRUE(Within(1e-5f, crate.Velocity(), engine::kForward * c.speed));
        EXPECT_TRUE(Within(1e-4f, crate.AngularVelocity(), engine::kUp * c.spin));
        EXPECT_TRUE(Within(1e-5f, struck.Velocity(), engine::kForward * c.speed));
        // The point is 0.5 to the side, so the spin is the momentum times that lever over the
        // inertia; for VelocityChange 1 * 4 * 0.5 / (4 / 6) = 3.
        EXPECT_TRUE(Within(1e-4f, struck.AngularVelocity(), engine::kUp * c.speed * kMass * 0.5f / kInertia));
    }
}

TEST(RigidBody, DragLimitsAFall) {
    SteppedEngine game;
    RigidBody& crate = MakeCrate({});
    crate.drag = 2.0f;
    game.Run(5.0f);
    // Speed levels off where drag cancels gravity, at 9.81 / 2 = 4.9.
    EXPECT_NEAR(crate.Velocity().y, -9.81f / 2.0f, 0.11f);
}

TEST(RigidBody, FrictionAndBounceComeFromTheColliders) {
    SteppedEngine game;
    MakeFloor();
    RigidBody& rough = MakeCrate({0, 0.5f, 0});
    RigidBody& slick = MakeCrate({5, 0.5f, 0});
    // Zero on one side of the contact is enough; the floor keeps its own friction.
    slick.Owner().Get<engine::Collider>()->friction = 0.0f;
    for (RigidBody* crate : {&rough, &slick}) crate->SetVelocity({0, 0, 3});
    engine::SceneObject& ball = engine::CreateObject("Ball", {-5, 1, 0});
    ball.Add<engine::SphereCollider>().bounce = 0.5f;
    ball.Add<RigidBody>().SetVelocity({0, -10, 0});

    game.Step(5);
    // The ball meets the floor after 0.5 / 10 = 0.05 seconds and leaves at about half of 10;
    // gravity then takes roughly 0.2 a step.
    EXPECT_NEAR(ball.Get<RigidBody>()->Velocity().y, 4.8f, 0.5f);
    game.Run(1.0f);
    EXPECT_NEAR(rough.Velocity().z, 0.0f, 0.01f);
    EXPECT_NEAR(slick.Velocity().z, 3.0f, 0.01f);
}

TEST(RigidBody, SidewaysGripActsOnlyOnTheGround) {
    SteppedEngine game;
    // With no friction from the floor, only the grip is left to stop the sideways motion along x,
    // and the forward motion along z must stay.
    MakeFloor().friction = 0.0f;
    RigidBody& grounded = MakeCrate({0, 0.5f, 0});
    RigidBody& flying = MakeCrate({0, 50, 0});
    for (RigidBody* crate : {&grounded, &flying}) {
        crate->sidewaysGrip = 8.0f;
        crate->SetVelocity({3, 0, 3});
    }
    game.Run(1.0f);
    EXPECT_TRUE(Within(0.02f, grounded.Velocity(), {0, 0, 3}));
    EXPECT_FLOAT_EQ(flying.Velocity().x, 3.0f);
}

TEST(RigidBody, SleepsAtRestAndFallsWhenItsSupportGoes) {
    const std::function<void(engine::Collider&)> removals[] = {
        [](engine::Collider& floor) { engine::DestroyNow(floor.Owner()); },
        [](engine::Collider& floor) { floor.SetTrigger(true); },
        [](engine::Collider& floor) {
            floor.GetTransform().Translate({0, -50, 0});
        },
        [](engine::Collider&) { engine::physics::SetLayersCollide(0, 0, false); },
    };
    for (const auto& remove : removals) {
        SteppedEngine game;
        engine::Collider& floor = MakeFloor();
        RigidBody& crate = MakeCrate({0, 1, 0});
        ASSERT_TRUE(game.RunUntil([&] { return crate.IsAsleep(); }));
        EXPECT_NEAR(crate.Position().y, 0.5f, 0.02f);
        // The crate is asleep here, so each removal has to wake it; falling from 0.5 for a second
        // takes it to about -4.4.
        remove(floor);
        game.Run(1.0f);
        EXPECT_LT(crate.GetTransform().Position().y, -3.0f);
    }
}

TEST(RigidBody, AChildBodyIsNotCarriedByTheSimulationButIsByATeleport) {
    SteppedEngine game;
    RigidBody& parent = MakeFloatingCrate({}, {0, 0, 1});
    RigidBody& child = MakeFloatingCrate({5, 0, 0});
    RigidBody& rider = MakeCrate({-5, 0, 0});
    rider.SetKinematic(true);
    for (RigidBody* below : {&child, &rider}) below->GetTransform().SetParent(parent.GetTransform());
    game.Run(4.0f);
    // The child stays put in the world while its parent moves 4 away, so its local z becomes -4.
    // The kinematic rider does not move by itself and is carried along.
    EXPECT_TRUE(child.IsAsleep());
    EXPECT_TRUE(Within(1e-3f, child.GetTransform().LocalPosition(), {5, 0, -4}));
    EXPECT_TRUE(Within(1e-3f, rider.Position(), {-5, 0, 4}));

    // Written to the transform, not simulated: the bodies below go along, and the parent keeps its
    // velocity.
    parent.GetTransform().Translate({0, 10, 0});
    game.Step();
    EXPECT_TRUE(Within(1e-3f, child.Position(), {5, 10, 0}));
    EXPECT_TRUE(Within(1e-5f, parent.Velocity(), {0, 0, 1}));
}

TEST(RigidBody, BodiesOfSeveralTreesAreEachLeftWhereTheSimulationPutsThem) {
    SteppedEngine game;
    // Trees of different depths, made in an order that mixes their levels: a child is handed its pose before
    // its parent's, and then carried off by it, unless each tree is walked parents first.
    engine::SceneObject& holder = engine::CreateObject("Holder", {0, 0, 20});
    RigidBody& deepParent = MakeFloatingCrate({0, 0, 20}, {0, 0, -1});
    RigidBody& grandchild = MakeFloatingCrate({0, 5, 20});
    RigidBody& parent = MakeFloatingCrate({}, {0, 0, 1});
    RigidBody& child = MakeFloatingCrate({5, 0, 0});
    RigidBody& deepChild = MakeFloatingCrate({5, 0, 20});
    engine::SceneObject& between = engine::CreateObject("Between", {-5, 0, 0});
    RigidBody& belowBetween = MakeFloatingCrate({-5, 5, 0});
    deepParent.GetTransform().SetParent(holder.GetTransform());
    deepChild.GetTransform().SetParent(deepParent.GetTransform());
    grandchild.GetTransform().SetParent(deepChild.GetTransform());
    child.GetTransform().SetParent(parent.GetTransform());
    between.GetTransform().SetParent(parent.GetTransform());
    belowBetween.GetTransform().SetParent(between.GetTransform());

    game.Run(1.0f);
    EXPECT_TRUE(Within(1e-3f, parent.GetTransform().Position(), {0, 0, 1}));
    EXPECT_TRUE(Within(1e-3f, deepParent.GetTransform().Position(), {0, 0, 19}));
    // The expected world positions are the starting ones, though the moving ancestors went 1 unit;
    // the object between has no body and is carried, while the body below it is not.
    for (const auto& [body, start] : {std::pair{&child, glm::vec3(5, 0, 0)},
                                      {&belowBetween, {-5, 5, 0}},
                                      {&deepChild, {5, 0, 20}},
                                      {&grandchild, {0, 5, 20}}}) {
        EXPECT_TRUE(Within(1e-3f, body->GetTransform().Position(), start)) << body->Owner().name;
    }
}

TEST(RigidBody, ItsCompoundFollowsTheCollidersBelowIt) {
    SteppedEngine game;
    RigidBody& body = MakeFloatingCrate({});
    engine::BoxCollider& part = MakeBox({2, 0, 0});
    const auto expectCentre = [&](float x) {
        game.Step();
        // Two equal cubes at 0 and 2 balance at 1. The centre of mass may shift, but the object's
        // own position must not.
        EXPECT_TRUE(Within(1e-4f, body.CentreOfMass(), {x, 0, 0}));
        EXPECT_TRUE(Within(1e-4f, body.GetTransform().Position(), {}));
    };

    part.GetTransform().SetParent(body.GetTransform());
    expectCentre(1.0f);
    part.GetTransform().SetLocalPosition({4, 0, 0});
    expectCentre(2.0f);
    part.SetEnabled(false);
    expectCentre(0.0f);
    part.SetEnabled(true);
    expectCentre(2.0f);

    // The nearer body takes the part over, leaving only the cube at 0 to the outer one. Being
    // kinematic, it stays in place until it is destroyed and the part goes back.
    RigidBody& between = part.Owner().Add<RigidBody>();
    between.SetKinematic(true);
    expectCentre(0.0f);
    EXPECT_EQ(part.Body(), engine::Ref(between));
    engine::DestroyNow(between);
    expectCentre(2.0f);
    EXPECT_EQ(part.Body(), engine::Ref(body));
    engine::DestroyNow(part.Owner());
    expectCentre(0.0f);
}

TEST(RigidBody, EachColliderOfACompoundKeepsItsOwnLayer) {
    SteppedEngine game;
    engine::physics::SetLayersCollide(0, 5, false);
    MakeFloor();
    RigidBody& body = MakeCrate({0, 3, 0});
    // The ghost hangs a unit lower. Were it to collide under the body's layer, the body would rest
    // at 1.5 rather than 0.5.
    engine::SceneObject& ghost = body.Owner().AddChild("Ghost", {0, -1, 0});
    ghost.SetLayer(5);
    ghost.Add<engine::BoxCollider>();
    game.Run(2.0f);
    EXPECT_NEAR(body.Position().y, 0.5f, 0.03f);
}

TEST(RigidBody, AFallingBodyTakesInTheLayerThatItIsGiven) {
    SteppedEngine game;
    engine::physics::SetLayersCollide(0, 5, false);
    MakeFloor();
    RigidBody& body = MakeCrate({0, 3, 0});
    game.Run(0.3f);
    // About 0.44 has been fallen by now, so the change comes in mid-air, well above the floor.
    body.Owner().SetLayer(5);
    game.Run(1.5f);
    EXPECT_LT(body.Position().y, -1.0f);
}

TEST(RigidBody, AKinematicMoveStrikesWhatItMeets) {
    SteppedEngine game;
    RigidBody& crate = MakeFloatingCrate({0, 0, 2});
    RigidBody& ram = MakeCrate({});
    ram.SetKinematic(true);
    ram.Owner().Add<PhysicsProbe>().onPhysicsStep = [&] {
        // 0.1 a step is 5 a second, the speed that the crate should take from the push.
        ram.MovePosition(ram.Position() + glm::vec3(0, 0, 0.1f));
    };
    game.Run(1.0f);
    EXPECT_TRUE(Within(1e-3f, ram.GetTransform().Position(), {0, 0, 5}));
    EXPECT_NEAR(crate.Velocity().z, 5.0f, 0.6f);
}

TEST(RigidBody, AMeshOnABodyCollidesAsItsHull) {
    SteppedEngine game;
    MakeSheet({}, {20, 20});
    RigidBody& tile = MakeSheet({0, 0.1f, 0}, {1, 1}).Owner().Add<RigidBody>();
    game.Run(2.0f);
    EXPECT_NEAR(tile.Position().y, 0.0f, 0.05f);
}

TEST(RigidBody, RefusesWhatIsNotFinite) {
    // One bad component is enough to have the whole vector refused.
    const glm::vec3 bad(0.0f, std::nanf(""), 0.0f);
    const std::function<void(RigidBody&)> abuses[] = {
        [&](RigidBody& body) { body.AddForce(bad); },
        [&](RigidBody& body) { body.AddForce(glm::vec3(INFINITY), ForceMode::Impulse); },
        [&](RigidBody& body) { body.AddTorque(bad, ForceMode::VelocityChange); },
        [&](RigidBody& body) { body.AddForceAtPoint(engine::kUp, bad); },
        [&](RigidBody& body) { body.SetVelocity(bad); },
        [&](RigidBody& body) { body.SetAngularVelocity(bad); },
        [&](RigidBody& body) { body.MovePosition(bad); },
        [&](RigidBody& body) { body.MoveRotation(glm::quat(bad)); },
        [&](RigidBody& body) { body.SetCentreOfMass(bad); },
        [&](RigidBody& body) { body.SetMass(0.0f); },
        [&](RigidBody& body) { body.GetTransform().SetPosition(bad); },
        [&](RigidBody& body) { body.Owner().Get<engine::BoxCollider>()->SetSize(bad); },
    };
    for (const auto& abuse : abuses) {
        SCOPED_TRACE(&abuse - abuses);
        SteppedEngine game;
        RigidBody& crate = MakeFloatingCrate({}, {0, 0, 1});
        crate.Owner().name = "Victim";
        abuse(crate);
        game.Run(1.0f);
        // Exactly one error that names the object, and the crate drifts on to z = 1 as if the call
        // had not been made.
        EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Victim")));
        EXPECT_TRUE(Within(1e-4f, crate.GetTransform().Position(), {0, 0, 1}));
    }
}

}  // namespace
}  // namespace test
