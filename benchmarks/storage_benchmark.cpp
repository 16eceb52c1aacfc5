#include <string>

#include <benchmark/benchmark.h>

#include "engine/storage/preferences.h"
#include "support/test_engine.h"

namespace {

/// About the length of a saved vehicle of 26 parts.
constexpr int kLayoutBytes = 2400;
constexpr int kFrames = 3000;

/// A whole frame of an empty scene, undrawn, whose stage 8 commits what a race frame that credits coins
/// changes: the balance, the earnings, and a vehicle's layout. The log is folded about every 1000 frames.
void CommitHeavyFrame(benchmark::State& state) {
    test::TestEngine game;
    const std::string layout(kLayoutBytes, '{');
    int coins = 0;
    for (auto _ : state) {
        engine::Prefs().SetInt("balance", ++coins);
        engine::Prefs().SetInt("CURRENCY_EARNED_OVER_LIFETIME", coins);
        engine::Prefs().SetString("CellData", layout + std::to_string(coins));
        game.Step();
    }
}
BENCHMARK(CommitHeavyFrame)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

/// The same frame with nothing to commit.
void IdleFrame(benchmark::State& state) {
    test::TestEngine game;
    for (auto _ : state) game.Step();
}
BENCHMARK(IdleFrame)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
