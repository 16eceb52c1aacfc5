#include <chrono>

#include <benchmark/benchmark.h>

#include "content/combat/zombie_template.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/combat/zombie_behaviour.h"
#include "scenes/shooting_range.h"
#include "support/test_engine.h"

namespace {

/// Switched off before they woke, as the groups ahead of the vehicle are, or after, as those behind it.
enum Doing { kAsleep, kSwitchedOff, kRunning, kFalling };

/// A horde of a long level, and one ten times as large.
constexpr int kHordeSize = 22;
constexpr int kLargeHordes = 10;
/// Less than a ragdoll lasts.
constexpr int kFrames = 100;

/// Hordes side by side, each laid out as the first is.
glm::vec3 PlaceInHordes(int zombie) {
    constexpr float kHordeWidth = 14.0f;
    const int horde = zombie / kHordeSize;
    const int inHorde = zombie % kHordeSize;
    const float across =
        (static_cast<float>(horde) - static_cast<float>(kLargeHordes - 1) / 2.0f) * kHordeWidth;
    return {across + static_cast<float>(inHorde % 6) * 2, 0, 60 + static_cast<float>(inHorde)};
}

/// A whole frame at 60 a second, undrawn, with `state.range(0)` hordes in it.
void Horde(benchmark::State& state, Doing doing) {
    test::TestEngine game(test::CombatScene([] { test::BuildRangeGround(); }));
    test::StartLevel();
    engine::Refs<ZombieBehaviour> horde;
    const int hordes = static_cast<int>(state.range(0));
    for (int i = 0; i < kHordeSize * hordes; ++i) {
        horde.emplace_back(test::AddRangeZombie(
            hordes == 1 ? glm::vec3(static_cast<float>(i % 6) * 2, 0, 60 + static_cast<float>(i))
                        : PlaceInHordes(i)));
        if (doing != kAsleep) horde.back()->Spawn();
        // As when the vehicle wakes it: its waking sphere, 70 units wide, is then done with.
        horde.back()->Owner().Get<engine::SphereCollider>()->SetEnabled(false);
    }
    game.Run(0.5f);
    for (const auto& zombie : horde) {
        if (doing == kAsleep || doing == kSwitchedOff) zombie->Owner().SetActive(false);
        if (doing == kFalling) zombie->Kill();
    }
    const auto bulletBefore = engine::physics::SolverTime();
    const auto navigationBefore = engine::NavigationTime();
    for ([[maybe_unused]] auto iteration : state) game.Step();

    const auto perFrame = [&](std::chrono::nanoseconds spent) {
        return std::chrono::duration<double, std::milli>(spent).count() /
               static_cast<double>(state.iterations());
    };
    const auto navigation = engine::NavigationTime();
    state.counters["bullet_ms"] = perFrame(engine::physics::SolverTime() - bulletBefore);
    state.counters["detour_ms"] = perFrame(navigation.detour - navigationBefore.detour);
    state.counters["baking_ms"] = perFrame(navigation.baking - navigationBefore.baking);
}
/// One horde, and ten times as many.
void HordeSizes(benchmark::internal::Benchmark* sizes) {
    sizes->ArgName("hordes")->Arg(1)->Arg(kLargeHordes)->Iterations(kFrames);
}
BENCHMARK_CAPTURE(Horde, Asleep, kAsleep)->Apply(HordeSizes)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Horde, SwitchedOff, kSwitchedOff)->Apply(HordeSizes)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Horde, Running, kRunning)->Apply(HordeSizes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Horde, Falling, kFalling)->Apply(HordeSizes)->Unit(benchmark::kMillisecond);

/// Building the 80 zombies of a long level, asleep.
void HordeLoading(benchmark::State& state) {
    test::TestEngine game;
    engine::SceneObject& group = engine::CreateObject("Group");
    group.SetActive(false);
    for ([[maybe_unused]] auto iteration : state) {
        for (int i = 0; i < 80; ++i) content::ZombieTemplate(0).Instantiate(group.GetTransform());
    }
}
BENCHMARK(HordeLoading)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
