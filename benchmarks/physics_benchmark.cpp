/*
 * Times physics frames on a winding road and sets their cost against the solver's own time. The
 * road, posts, car and ragdolls are built first and run for a while, and only then are both clocks
 * read, so that setting up counts in neither. The arguments choose the number of ragdolls and of
 * posts.
 */
#include <chrono>

#include <benchmark/benchmark.h>

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "scenes/proving_ground.h"
#include "support/test_engine.h"

namespace {

using Seconds = std::chrono::duration<double>;

constexpr float kRoadLength = 700.0f;
constexpr int kSteps = 600;
constexpr int kStepsBetweenKicks = 50;

void LineRoadWithPosts(int count) {
    for (int post = 0; post < count; ++post) {
        const float z = kRoadLength * static_cast<float>(post) / static_cast<float>(count);
        const float side = post % 2 == 0 ? test::WindingRoad::kHalfWidth : -test::WindingRoad::kHalfWidth;
        test::MakeBox(test::WindingRoad::CentreAt(z) + engine::kRight * side).SetTrigger(post % 5 == 0);
    }
}

/// A whole frame with one physics step in it: the car at speed, ragdolls that are kept awake, and scenery.
/// `overBullet` is the frame's time over the time spent inside Bullet.
void PhysicsStep(benchmark::State& state) {
    test::TestEngine game;
    // Frame and physics step last equally long; otherwise a frame could hold no step, or several.
    game.Clock().frameTime = engine::time::PhysicsStep();
    test::WindingRoad::Make(kRoadLength);
    LineRoadWithPosts(static_cast<int>(state.range(1)));
    test::TestCar& car = test::TestCar::Make({});
    car.heading = test::WindingRoad::Heading;
    car.topSpeed = 40.0f;
    engine::Refs<engine::RigidBody> hips;
    for (int index = 0; index < state.range(0); ++index) {
        // Twenty ragdolls lie at 20, 40 and so on up to 400, well within the road's length.
        const glm::vec3 place = test::WindingRoad::CentreAt(20.0f * static_cast<float>(index + 1));
        hips.push_back(test::MakeRagdoll(place + engine::kRight * 4.0f).front());
    }
    game.Run(1.0f);

    const auto solverStart = engine::physics::SolverTime();
    const auto start = std::chrono::steady_clock::now();
    for (int step = 0; [[maybe_unused]] auto iteration : state) {
        // Kicks fall on steps 0, 50, 100 and so on to 550, which makes 12 in 600 steps. They are
        // part of the timed work.
        if (step++ % kStepsBetweenKicks == 0) {
            for (const auto& body : hips)
                body->AddForce(engine::kUp * 5.0f, engine::ForceMode::VelocityChange);
        }
        game.Step();
    }
    // A ratio of totals over the whole loop: 2 would mean that half of the time went into the
    // solver.
    state.counters["overBullet"] = Seconds(std::chrono::steady_clock::now() - start) /
                                   Seconds(engine::physics::SolverTime() - solverStart);
}

BENCHMARK(PhysicsStep)
    ->ArgNames({"ragdolls", "scenery"})
    ->ArgsProduct({{0, 20}, {0, 1000}})
    ->Iterations(kSteps)
    ->Unit(benchmark::kMillisecond);

}  // namespace
