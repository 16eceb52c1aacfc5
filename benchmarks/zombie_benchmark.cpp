#include <benchmark/benchmark.h>

#include "content/combat/zombie_template.h"
#include "game/combat/zombie_behaviour.h"
#include "scenes/shooting_range.h"
#include "support/test_engine.h"

namespace {

enum Doing { kSwitchedOff, kRunning, kFalling };

constexpr int kHordeSize = 22;
/// Less than a ragdoll lasts.
constexpr int kFrames = 100;

/// A whole frame at 60 a second, undrawn, with a horde in it.
void Horde(benchmark::State& state, Doing doing) {
    test::TestEngine game(test::CombatScene([] { test::BuildRangeGround(); }));
    test::StartLevel();
    engine::Refs<ZombieBehaviour> horde;
    for (int i = 0; i < kHordeSize; ++i) {
        horde.emplace_back(
            test::AddRangeZombie({static_cast<float>(i % 6) * 2, 0, 60 + static_cast<float>(i)}));
        horde.back()->Spawn();
    }
    game.Run(0.5f);
    for (const auto& zombie : horde) {
        if (doing == kSwitchedOff) zombie->Owner().SetActive(false);
        if (doing == kFalling) zombie->Kill();
    }
    for ([[maybe_unused]] auto iteration : state) game.Step();
}
BENCHMARK_CAPTURE(Horde, SwitchedOff, kSwitchedOff)->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Horde, Running, kRunning)->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Horde, Falling, kFalling)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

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
