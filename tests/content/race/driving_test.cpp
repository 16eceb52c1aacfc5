/*
 * Drives vehicles down tracks made for each test and checks how they settle, steer, climb, wade,
 * fly and meet obstacles. A test builds a TestRace from a vehicle and a track, starts it, and
 * steers by moving a pointer relative to race.kGrip. It then runs for a time or up to a distance
 * along the track and reads position and speed. Watch is for limits that have to hold in every
 * frame of a run and not just at its end. Most limits leave a margin, so they describe how driving
 * should feel and not exact numbers.
 */
#include <gmock/gmock.h>

#include "content/race/test_race.h"
#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/path/scene_path.h"
#include "game/race/car_forward_point_controller.h"
#include "game/vehicle/speed_block_master.h"

namespace test {
namespace {

using Kind = content::Thing::Kind;
using testing::AllOf;
using testing::Gt;
using testing::Lt;

/// The least and the greatest of a measure over the frames of a run.
struct Extent {
    // The extent starts inside out, from infinity down to minus infinity, so the first value
    // replaces both ends. The high end is made from the low one, which therefore has to be
    // declared first.
    float low = std::numeric_limits<float>::infinity();
    float high = -low;
};

Extent Watch(TestRace& race, float seconds, const std::function<float()>& measure) {
    Extent extent;
    // The end is fixed before the first step, and the measure is read after each step, so the
    // state at the call itself is not part of the extent.
    for (const float end = engine::time::Now() + seconds; engine::time::Now() < end;) {
        race.game.Step();
        const float value = measure();
        extent = {std::min(extent.low, value), std::max(extent.high, value)};
    }
    return extent;
}

float Height() {
    return TestRace::Position().y;
}

TEST(SlowDriving, EveryShapeSettlesDrivesStraightAndCoastsToAStop) {
    for (const Vehicle& vehicle : VehicleShapes()) {
        SCOPED_TRACE(vehicle.name);
        TestRace race(vehicle, StraightTrack(400));
        race.PressStart();
        const Extent settling = Watch(race, 1.5f, Height);
        // The vehicle may sink by up to 0.3 as it settles, but it must not hop.
        EXPECT_LT(settling.high, 0.02f);
        EXPECT_GT(settling.low, -0.3f);
        EXPECT_LT(race.Speed(), 0.3f);

        const float lane = race.Position().x;
        race.game.Press(race.kGrip);
        // As a number, inAir is 0 or 1, so a greatest value of 0 means that no frame of the four
        // seconds had the vehicle in the air.
        EXPECT_EQ(Watch(race, 4.0f, [&] { return float(race.Car().speedBlockMaster->inAir); }).high, 0.0f);
        EXPECT_THAT(race.Speed(), AllOf(Gt(10.0f), Lt(38.0f)));
        EXPECT_NEAR(race.Position().x, lane, 1.0f);

        race.game.Release();
        const float released = race.Speed();
        // Coasting must not add speed in any frame, which a look at the final speed alone would
        // miss.
        EXPECT_LE(Watch(race, 6.0f, race.Speed).high, released);
        EXPECT_LT(race.Speed(), 0.5f);
    }
}

TEST(SlowDriving, NoShapeGetsThroughAWallOrGainsSpeedFromIt) {
    for (const Vehicle& vehicle : VehicleShapes()) {
        SCOPED_TRACE(vehicle.name);
        TestRace race(vehicle, StraightTrack(400, {{.kind = Kind::Boost, .at = 60, .width = 16}}));
        race.Go();
        ASSERT_TRUE(race.DriveTo(85));
        // The speed is taken beyond the pad at 60, so the walls are met at a boosted speed. From
        // 40 the limit is 46, and going over it means that the contact with a wall pushed the
        // vehicle on.
        const float limit = race.Speed() * 1.15f;
        for (int frame = 0; frame < 300; ++frame) {
            // Hard into the right wall, and then hard away from it, which swings the tail in.
            race.game.MoveTo(race.kGrip + glm::vec2(frame < 150 ? 530 : -530, 0));
            // The parts are checked one by one, because an outer wheel could be through the wall
            // while the middle of the vehicle is still well inside.
            for (const auto& part : race.Car().Owner().GetAllInChildren<Part>()) {
                ASSERT_LT(std::abs(part->GetTransform().Position().x), 8.0f);
            }
            ASSERT_THAT(Height(), AllOf(Gt(-0.6f), Lt(1.0f)));
            ASSERT_LT(race.Speed(), limit);
        }
    }
}

TEST(SlowDriving, SpeedsRunFromTwentyToThirtyFiveAndStayUnderSeventyOnPads) {
    const struct {
        Vehicle vehicle;
        float speed;
    } cases[] = {{Buggy(), 20.0f}, {Racer(), 35.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vehicle.name);
        TestRace race(c.vehicle, StraightTrack(800, {{.kind = Kind::Boost, .at = 330, .length = 360}}));
        race.Go();
        // The pad is still ahead after three seconds, since even at 35 units a second the vehicle
        // has covered only about 105. This measures the speed on plain road.
        race.game.Run(3.0f);
        EXPECT_NEAR(race.Speed(), c.speed, 0.12f * c.speed);
        ASSERT_TRUE(race.DriveTo(480, 25.0f));
        // On the pad the buggy has to pass 32 and the racer 56, and both have to stay under 70.
        EXPECT_THAT(race.Speed(), AllOf(Gt(1.6f * c.speed), Lt(70.0f)));
    }
}

/// A person changes lane with a short drag and a drag back: an eighth of the screen's width at most.
TEST(SlowDriving, ADragAcrossAnEighthOfTheScreenAndBackChangesLane) {
    for (const Vehicle& vehicle : VehicleShapes()) {
        SCOPED_TRACE(vehicle.name);
        TestRace race(vehicle, StraightTrack(400, {}, 30));
        // On a screen 1080 wide this is about 130, just under an eighth of the width.
        const float drag = 0.12f * engine::ScreenSize().x;
        race.Go();
        race.game.Run(3.0f);
        const float lane = race.Position().x;
        race.game.MoveTo(race.kGrip - glm::vec2(drag, 0), 12);
        race.game.Run(0.4f);
        race.game.MoveTo(race.kGrip, 12);
        race.game.Run(1.0f);
        // The drag goes left, towards lower x, so the difference is positive when the vehicle has
        // followed it.
        EXPECT_THAT(lane - race.Position().x, AllOf(Gt(4.0f), Lt(9.0f)));
        // With the finger back where it began, the sideways motion has to have died down, or the
        // vehicle would drift on out of its new lane.
        EXPECT_NEAR(race.Car().rb->Velocity().x, 0.0f, 0.8f);
    }
}

TEST(SlowDriving, AVehicleStoppedByTheEndOfAnObstacleGetsRoundItWhenSteeredAway) {
    for (const float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side);
        // Half a cell of the vehicle's width overlaps the block.
        TestRace race(
            Buggy(),
            StraightTrack(200, {{.kind = Kind::Block, .at = 40, .offset = 2.0f * side, .width = 5}}));
        race.Go();
        race.game.Run(4.0f);
        // The vehicle has to be held in front of the block first, or getting past it afterwards
        // would show nothing.
        ASSERT_LT(race.Speed(), 0.5f);
        ASSERT_LT(race.Position().z, 39.0f);

        // Steers away from the side on which the block lies: for a block offset to the right the
        // pointer goes 270 to the left, and the other way round.
        race.game.MoveTo(race.kGrip - glm::vec2(270 * side, 0), 12);
        EXPECT_TRUE(race.DriveTo(50, 3.0f)) << "Held at " << race.Position().x << ", " << race.Position().z;
    }
}

/// A finger held still keeps the vehicle in its lane through a bend of the tightest allowed radius, give
/// or take a little: a player should not have to steer against a slide out to the wall at every bend.
TEST(SlowDriving, AnUnsteeredVehicleKeepsNearItsLaneThroughABend) {
    constexpr float kRadius = 50.0f;
    content::LevelPlan plan{.points = {{{0, 0, 0}, 20}, {{0, 0, 50}, 20}}};
    // Eight steps of 15 degrees lay points on an arc of 120 degrees around x = -50, z = 50. The
    // sixth, at 90 degrees, is at x = -50, z = 100, so the road turns towards lower x.
    for (int step = 1; step <= 8; ++step) {
        const float angle = glm::radians(15.0f * float(step));
        plan.points.push_back({{kRadius * (std::cos(angle) - 1), 0, 50 + kRadius * std::sin(angle)}, 20});
    }
    plan.points.push_back({{-kRadius - 60, 0, 50 + kRadius}, 20});

    // The faster racer may drift further out than the buggy. Both get the same single unit towards
    // the inside of the bend.
    for (const auto& [vehicle, limit] : {std::pair{Buggy(), 3.0f}, std::pair{Racer(), 5.5f}}) {
        SCOPED_TRACE(vehicle.name);
        TestRace race(vehicle, plan);
        race.Go();
        const engine::ScenePath& road = *CarForwardPointController::Instance->_path;
        const Extent outward = Watch(race, 7.0f, [&] {
            const glm::vec3 position = race.Position();
            const glm::vec3 ahead = road.DirectionAt(road.ClosestDistance(position));
            // The y of this product is the distance from the middle of the road, with a sign. With
            // the road ahead along z and the vehicle 2 units towards higher x, it is 1 * 2 = 2,
            // and higher x is the outside of this bend.
            return glm::cross(ahead, position - road.ClosestPoint(position)).y;
        });
        EXPECT_LT(outward.high, limit);
        EXPECT_GT(outward.low, -1.0f);
    }
}

TEST(SlowDriving, BumpsLetOnlyLargeEnoughFrontWheelsOver) {
    // The vehicle is taken by value, so the shape that the loop below goes on using is not
    // changed.
    const auto withFrontWheels = [](Vehicle vehicle, int code) {
        for (SavedCell& cell : vehicle.cells) {
            for (int* wheel : {&cell.left, &cell.right}) {
                // Row 1 is the front here. Places without a wheel stay empty, and every wheel
                // further back becomes a basic one, so that a crossing can only be owed to the
                // front wheels.
                if (*wheel != kNone) *wheel = cell.y == 1 ? code : kBasic;
            }
        }
        return vehicle;
    };
    const struct {
        Kind bump;
        int frontWheels;
        bool crosses;
    } cases[] = {{Kind::MediumBump, kBasic, false},
                 {Kind::MediumBump, kMedium, true},
                 {Kind::LargeBump, kMedium, false},
                 {Kind::LargeBump, kLarge, true}};
    for (const Vehicle& shape : VehicleShapes()) {
        for (const auto& c : cases) {
            SCOPED_TRACE(fmt::format("{} with {} in front", shape.name, c.frontWheels));
            // The first is met at a crawl, and the second at full speed.
            const auto track = StraightTrack(
                200, {{.kind = c.bump, .at = c.crosses ? 5.0f : 60.0f}, {.kind = c.bump, .at = 80}});
            TestRace race(withFrontWheels(shape, c.frontWheels), track);
            race.Go();
            EXPECT_EQ(race.DriveTo(100, 9.0f), c.crosses);
            // Where the wheels are too small the first bump stands at 60, and the vehicle has to
            // be held before it. The crossing cases have driven far past that point.
            EXPECT_TRUE(c.crosses || race.Position().z < 60.0f);
            // This allows a tilt of about 25 degrees, so a vehicle thrown on its side or its back
            // fails whether it crossed or not.
            EXPECT_GT(race.Car().GetTransform().Up().y, 0.9f);
        }
    }
}

TEST(SlowDriving, OfFrontWheelsSideBySideTheLargestMeetsTheBump) {
    // Medium wheels beside the cockpit's nose, and large ones on blocks level with them further out.
    const Vehicle vehicle{"nose and blocks",
                          {{0, 0, kBuggy},
                           {0, 1, kNone, kMedium, kMedium},
                           {1, 0, kCrate},
                           {2, 0, kCrate, kNone, kBasic},
                           {2, 1, kCrate, kNone, kLarge},
                           {-1, 0, kCrate},
                           {-2, 0, kCrate, kBasic},
                           {-2, 1, kCrate, kLarge}}};
    TestRace race(vehicle, StraightTrack(200, {{.kind = Kind::LargeBump, .at = 60}}));
    race.Go();
    // Medium front wheels alone do not get over a large bump, as the test above shows. Getting
    // past it means that the large wheels further out decided, and not the medium ones at the
    // cockpit.
    EXPECT_TRUE(race.DriveTo(100, 9.0f));
}

TEST(SlowDriving, WaterSlowsAllButBoatWheels) {
    // Gives the speed in the water as a share of the speed before it: 20 on the road and 15 in the
    // water give 0.75.
    const auto shareKept = [](int wheels) {
        TestRace race(Buggy(wheels, wheels),
                      StraightTrack(300, {{.kind = Kind::Water, .at = 150, .length = 100}}));
        race.Go();
        EXPECT_TRUE(race.DriveTo(95));
        const float dry = race.Speed();
        EXPECT_TRUE(race.DriveTo(180));
        const float wet = race.Speed();
        EXPECT_TRUE(race.DriveTo(280));
        // Beyond the water the old speed has to come back, so the slowing lasts no longer than the
        // ford.
        EXPECT_NEAR(race.Speed(), dry, 1.0f);
        return wet / dry;
    };
    EXPECT_LT(shareKept(kBasic), 0.8f);
    EXPECT_GT(shareKept(kBoat), 0.95f);
}

TEST(SlowDriving, GlidersStayLongerInTheAir) {
    // The two fliers differ only in their side blocks, so a longer flight is owed to those.
    const auto flightSeconds = [](int sideBlock) {
        const Vehicle vehicle{"flier",
                              {{0, 0, kJuggernaut},
                               {0, 1},
                               {-1, 1, sideBlock, kRacing},
                               {-1, 0, kNone, kRacing},
                               {1, 1, sideBlock, kNone, kRacing},
                               {1, 0, kNone, kNone, kRacing}}};
        TestRace race(vehicle, StraightTrack(300, {{.kind = Kind::Ramp, .at = 100}}));
        race.Go();
        EXPECT_TRUE(race.DriveTo(107));
        // The clock starts a little beyond the ramp at 100, at the same place for both vehicles,
        // and stops in the first frame that has the vehicle back on the ground.
        const float takeOff = engine::time::Now();
        EXPECT_TRUE(race.game.RunUntil([&] { return !race.Car().speedBlockMaster->inAir; }));
        return engine::time::Now() - takeOff;
    };
    const float plain = flightSeconds(kLongChassis);
    // A vehicle already on the ground at 107 would give a time near zero, which any glider could
    // beat, so the plain flight has to be a real one.
    EXPECT_GT(plain, 0.3f);
    EXPECT_GT(flightSeconds(kGlider), 1.25f * plain);
}

/// Notes where the vehicle is drawn on the screen.
struct ScreenProbe : engine::Component {
    std::vector<glm::vec2> places;

    void OnFirstFrame() override { StartRoutine(Record()); }
    // The position is noted in the late part of the frame and turned into a place on the screen at
    // the frame's end, with the camera as it stands by then.
    void OnLateFrame() override { drawn = GetTransform().Position(); }
    engine::Routine Record() {
        // The loop has no end of its own. Each wait hands control back to the engine until the
        // frame is over, so one place is added per frame.
        for (;;) {
            co_await engine::EndOfFrame();
            places.emplace_back(engine::Camera::Main()->WorldToScreen(drawn));
        }
    }

    glm::vec3 drawn;
};

TEST(SlowDriving, TheVehicleStandsStillInTheLowerThirdOfTheScreen) {
    for (const double framesPerSecond : {60.0, 120.0, 144.0}) {
        SCOPED_TRACE(framesPerSecond);
        TestRace race(Racer(), StraightTrack(500));
        // The frame time is set before the start, so the whole drive runs at this rate and not
        // only the part that is measured.
        race.game.Clock().frameTime = 1.0 / framesPerSecond;
        race.Go();
        ASSERT_TRUE(race.DriveTo(180));
        // The probe is added once the vehicle is at 180, so the start of the drive is not judged.
        // The reference is to the probe's own list, which fills during the steps below.
        const auto& places = race.Car().Owner().Add<ScreenProbe>().places;
        race.game.Step(120);
        // Neighbouring frames are compared, which catches a jitter that returns to the same place
        // and would not show between the first frame and the last.
        for (std::size_t frame = 1; frame < places.size(); ++frame) {
            ASSERT_LT(glm::distance(places[frame], places[frame - 1]), 2.0f);
        }
        EXPECT_NEAR(places.back().x, 540.0f, 20.0f);
        EXPECT_THAT(places.back().y, AllOf(Gt(380.0f), Lt(640.0f)));
    }
}

}  // namespace
}  // namespace test
