/*
 * Drives a car made of jointed rigid bodies along winding and straight roads, through a gate, into
 * a wall and over a ramp, and holds its motion to narrow bounds. The two makers lay the ground and
 * put a car on it; Drive then steps the engine and folds the body's speed and its distance from
 * the road into a Ride. In every test the engine is created before the ground and the cars, and
 * the tests that loop over cases start a new engine for each.
 */
#include "engine/physics/physics_test.h"

namespace test {
namespace {

using engine::Joint;
using engine::RigidBody;

// Height of the body's origin above flat ground once the car has settled, so offHeight is zero for
// a car at rest on its wheels.
constexpr float kRideHeight = 0.78f;

TestCar& MakeCarOnWindingRoad(int axles = 2) {
    WindingRoad::Make(700.0f);
    TestCar& car = TestCar::Make({}, axles);
    car.heading = WindingRoad::Heading;
    car.topSpeed = 42.0f;
    return car;
}

TestCar& MakeCarOnStraight(float z = 0.0f) {
    MakeSheet({0, 0, 200}, {40, 500});
    TestCar& car = TestCar::Make({0, 0, z});
    car.heading = [](glm::vec3) { return engine::kForward; };
    return car;
}

/// What a car on the winding road has been through.
struct Ride {
    float jolt = 0.0f;  ///< The greatest change of its velocity in one step.
    float offCentre = 0.0f;
    float offHeight = 0.0f;
    float meanSpeed = 0.0f;
};

// The road's centre is looked up at the car's own z after each step, so x and y are offsets from
// the piece of road beneath it. With steps at 0 the loop is skipped and all figures stay 0.
Ride Drive(SteppedEngine& game, const TestCar& car, int steps) {
    Ride ride;
    for (int step = 0; step < steps; ++step) {
        // Read before the step, because the jolt is the length of the velocity's whole change: a
        // sudden turn counts as much as a loss of speed.
        const glm::vec3 before = car.body->Velocity();
        game.Step();
        const glm::vec3 offset = car.body->Position() - WindingRoad::CentreAt(car.body->Position().z);
        ride.jolt = std::max(ride.jolt, glm::distance(car.body->Velocity(), before));
        ride.offCentre = std::max(ride.offCentre, std::abs(offset.x));
        ride.offHeight = std::max(ride.offHeight, std::abs(offset.y - kRideHeight));
        // Adds one step's share of the mean; with a single step this is simply the speed after it.
        ride.meanSpeed += car.Speed() / static_cast<float>(steps);
    }
    return ride;
}

TEST(TestCar, CrossesAWindingRoadWithoutAJolt) {
    for (const int axles : {2, 3, 4}) {
        SCOPED_TRACE(axles);
        SteppedEngine game;
        const TestCar& car = MakeCarOnWindingRoad(axles);
        // These seconds stay out of the ride, so that settling and getting up to speed do not
        // count as jolts or lower the mean, which must lie between 40 and the top speed of 42.
        game.Run(3.0f);
        const Ride ride = Drive(game, car, 600);
        EXPECT_GT(ride.meanSpeed, 40.0f);
        EXPECT_LT(ride.jolt, 0.4f);
        EXPECT_LT(ride.offCentre, 3.0f);
        EXPECT_LT(ride.offHeight, 0.06f);
    }
}

TEST(TestCar, PassesThroughNoWallFloorOrTriggerAtSeventy) {
    for (int phase = 0; phase < 7; ++phase) {
        SCOPED_TRACE(phase);
        SteppedEngine game;
        // Phases 0 to 6 move the start by 0 to 1.2, so that the thin obstacles fall at different
        // points between the positions of two successive steps.
        TestCar& car = MakeCarOnStraight(0.2f * static_cast<float>(phase));
        // At 70 a second the car covers the gate's thickness of 0.05 in 1/1400 of a second, so a
        // test for overlap at the end of a step would mostly miss it.
        const auto& gate = MakeTrigger({0, 2, 20}, {40, 4, 0.05f}).Owner().Add<PhysicsProbe>();
        engine::Collider& wall = MakeSheet({0, 0, 50}, {40, 40});
        wall.GetTransform().SetEuler({-90, 0, 0});
        const auto& onWall = wall.Owner().Add<PhysicsProbe>();
        TestCar& dropped = TestCar::Make({0, 10.0f + 0.2f * static_cast<float>(phase), 300});
        dropped.body->SetVelocity({0, -70, 0});
        // The wheels are bodies of their own, joined to the car; left at rest, they would be torn
        // along by their joints instead of falling with it.
        for (const auto& wheel : dropped.wheels) wheel->SetVelocity({0, -70, 0});
        car.Cruise(70.0f);
        game.Run(2.0f);

        // Equal counts mean that whatever entered the gate also left it, with nothing missed or
        // reported twice in any phase.
        EXPECT_EQ(gate.entered.size(), 25u);
        EXPECT_EQ(gate.left.size(), 25u);
        ASSERT_FALSE(onWall.impacts.empty());
        // The first impact still has the full cruising speed, so neither the gate nor an early
        // contact has slowed the car.
        EXPECT_NEAR(onWall.impacts[0].relativeVelocity.z, 70.0f, 1.0f);
        // The body's origin comes to rest 3.5 before the wall at 50.
        EXPECT_NEAR(car.body->Position().z, 46.5f, 0.1f);
        EXPECT_NEAR(dropped.body->Position().y, kRideHeight, 0.05f);
        for (const auto& wheel : dropped.wheels) EXPECT_NEAR(wheel->Position().y, 0.5f, 0.05f);
    }
}

TEST(TestCar, DrivesOnAfterLosingPartsAndShiftingItsCentre) {
    SteppedEngine game;
    TestCar& car = MakeCarOnWindingRoad(3);
    game.Run(3.0f);

    // Taken before pop_back, which drops the list's own entry; the wheel is still needed for its
    // joint and for the last checks.
    const engine::Ref<RigidBody> lost = car.wheels.back();
    car.wheels.pop_back();
    lost->GetTransform().SetParent(nullptr);
    lost->Owner().Get<Joint>()->SetBreakForce(0.0f);
    engine::Transform& block = car.root->Child(2);
    block.SetParent(nullptr);
    auto& debris = block.Owner().Add<RigidBody>();
    debris.drag = 1.0f;
    // An impulse changes velocity by itself divided by the mass, so a block of mass 1 leaves with
    // 85% of the car's velocity, and its drag then lets it fall behind.
    debris.AddForce(0.85f * car.body->Velocity(), engine::ForceMode::Impulse);

    const glm::vec3 shift(-0.4f, 0.0f, 0.6f);
    for (const auto& wheel : car.wheels) {
        const auto joint = wheel->Owner().Get<Joint>();
        joint->SetConnectedAnchor(joint->ConnectedAnchor() - shift);
    }
    for (int frame = 1; frame <= 50; ++frame) {
        // The root goes back by as much as the car goes forward, so the parts below it stay about
        // where they were while the car's origin moves. At frame 25 the root is at (0.2, 0, -0.3)
        // and the car has been moved by (-0.2, 0, 0.3).
        car.root->SetLocalPosition(-shift * static_cast<float>(frame) / 50.0f);
        car.GetTransform().Translate(shift / 50.0f, engine::Space::World);
        // One step for each frame, so the height is checked throughout the shift and not just at
        // its end.
        EXPECT_LT(Drive(game, car, 1).offHeight, 0.15f);
    }
    car.body->SetCentreOfMass({0.1f, -0.5f, 0.2f});
    const Ride ride = Drive(game, car, 300);

    // The bounds are wider than for a whole car, and offCentre is left out: the shift alone moves
    // the origin 0.4 sideways.
    EXPECT_GT(ride.meanSpeed, 39.0f);
    EXPECT_LT(ride.jolt, 0.6f);
    EXPECT_LT(ride.offHeight, 0.15f);
    EXPECT_LT(lost->Position().z, car.body->Position().z - 100.0f);
    EXPECT_LT(block.Position().z, car.body->Position().z - 100.0f);
}

TEST(TestCar, LandsARampJump) {
    SteppedEngine game;
    TestCar& car = MakeCarOnStraight();
    MakeSheet({0, 2.0f, 40}, {20, 16}).GetTransform().SetEuler({-15, 0, 0});
    car.Cruise(40.0f);
    float peak = 0.0f;
    float topSpeed = 0.0f;
    for (int step = 0; step < 200; ++step) {
        game.Step();
        peak = std::max(peak, car.body->Position().y);
        topSpeed = std::max(topSpeed, car.body->Velocity().z);
        // Checked on each step, since a car that sank into the ground on landing could be back at
        // ride height by the end.
        ASSERT_GT(car.body->Position().y, 0.4f);
    }
    EXPECT_GT(peak, 4.5f);
    // Landing must not turn the fall into forward speed beyond the cruising speed of 40.
    EXPECT_LT(topSpeed, 41.0f);
    EXPECT_GT(car.Speed(), 38.0f);
    EXPECT_NEAR(car.body->Position().y, kRideHeight, 0.03f);
    // An upward part of 0.999 allows a tilt of about 2.6 degrees.
    EXPECT_GT(car.GetTransform().Up().y, 0.999f);
}

TEST(TestCar, LaunchesFromKinematicPartsWithoutAJump) {
    SteppedEngine game;
    TestCar& car = MakeCarOnStraight();
    car.SetEnabled(false);
    car.GetTransform().SetParent(engine::CreateObject("Base").GetTransform());
    for (const auto& part : car.root->Children()) {
        if (!part->Owner().Get<RigidBody>()) part->Owner().Add<RigidBody>();
    }
    // Gathered after the loop above, so that the bodies just added to bare parts become kinematic
    // too.
    const engine::Refs<RigidBody> bodies = car.Owner().GetAllInChildren<RigidBody>();
    for (const auto& body : bodies) body->SetKinematic(true);
    car.GetTransform().Parent()->SetEuler({0, 130, 0});
    game.Step(5);

    car.GetTransform().SetParent(nullptr);
    car.GetTransform().SetRotation({});
    for (const auto& body : bodies) {
        if (body->Owner().name == "Block") {
            // Without a body of its own the block belongs to the car's body again, which the ray
            // at the end confirms by hitting car.body from above.
            engine::Destroy(body);
        } else {
            body->SetKinematic(false);
        }
    }
    car.SetEnabled(true);
    for (int step = 0; step < 50; ++step) {
        game.Step();
        // Turning the base moved the kinematic parts; any velocity kept from that, or any strain
        // in the joints, would push the car from its place in these first steps.
        ASSERT_TRUE(Within(0.03f, car.body->Position(), {0, kRideHeight, 0})) << step;
    }
    EXPECT_EQ(engine::physics::CastRay({{1, 5, 3}, -engine::kUp})->body, car.body);
}

TEST(TestCar, RepeatsBitForBitWhateverTheFrameRate) {
    const auto race = [](float frameTime) {
        TestEngine game;
        game.Clock().frameTime = frameTime;
        TestCar& car = MakeCarOnWindingRoad();
        engine::Refs<RigidBody> bodies{car.body};
        for (const float z : {20.0f, 21.0f, 35.0f, 50.0f}) {
            std::ranges::copy(MakeRagdoll(WindingRoad::CentreAt(z)), std::back_inserter(bodies));
        }
        constexpr std::size_t kSteps = 200;
        std::vector<glm::vec3> trace;
        // Sampled from the physics step and not once a frame, so traces taken at different frame
        // rates line up entry by entry.
        car.Owner().Add<PhysicsProbe>().onPhysicsStep = [&] {
            // A frame may hold several physics steps; without this limit the trace could grow past
            // the exact size that RunUntil waits for.
            if (trace.size() == kSteps * bodies.size()) return;
            for (const auto& body : bodies) trace.push_back(body->GetTransform().Position());
        };
        EXPECT_TRUE(game.RunUntil([&] { return trace.size() == kSteps * bodies.size(); }));
        return trace;
    };
    const std::vector<glm::vec3> first = race(1.0f / 60.0f);
    // Same rate twice: a difference here comes from state left behind by the first race, while one
    // in the next line alone comes from the frame rate. Positions are compared exactly, with no
    // tolerance.
    EXPECT_TRUE(race(1.0f / 60.0f) == first);
    EXPECT_TRUE(race(1.0f / 144.0f) == first);
}

}  // namespace
}  // namespace test
