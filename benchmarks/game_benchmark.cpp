#include <algorithm>
#include <chrono>
#include <numeric>
#include <string>

#include <benchmark/benchmark.h>
#include <time.h>

#include "content/levels/level_plan.h"
#include "content/scenes/level_scene.h"
#include "engine/core/application.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/physics.h"
#include "foundation/progress/level_loader.h"
#include "game/garage/assemble_manager.h"
#include "scenes/saved_game.h"
#include "support/drawn_engine.h"
#include "support/widget_presses.h"

namespace {

/// The town with its hordes: the busiest level.
constexpr int kLevel = 7;
/// Through the first three hordes, which need no steering.
constexpr int kRaceFrames = 900;

engine::EngineSettings BusiestGame() {
    return test::GameFrom({.level = kLevel, .layout = test::LargeVehicle()});
}

/// The busiest level with `times` as many zombies in each of its hordes, on the same ground.
engine::EngineSettings CrowdedGame(int times) {
    engine::EngineSettings settings = BusiestGame();
    content::LevelPlan plan = content::LoadLevelPlans(engine::DefaultAssetFolder()).at(kLevel - 1);
    for (content::Thing& thing : plan.things) {
        if (thing.kind == content::Thing::Kind::Zombies) thing.count *= times;
    }
    settings.project.buildList.at(kLevel).build = [plan] { content::BuildLevelScene(kLevel, plan); };
    return settings;
}

void OpenGarage(test::TestEngine& game) {
    if (!game.RunUntil([] { return bool(AssembleManager::Instance); })) throw std::runtime_error("no garage");
    game.Run(0.5f);
}

using Milliseconds = std::chrono::duration<double, std::milli>;

/// Time spent so far inside the libraries that simulate and steer.
struct LibraryTimes {
    Milliseconds bullet{engine::physics::SolverTime()};
    Milliseconds detour{engine::NavigationTime().detour};
    Milliseconds baking{engine::NavigationTime().baking};
};

/// The timed frames, apart so that a profiler can count them alone (callgrind's
/// `--toggle-collect=*RaceLoop*`).
[[gnu::noinline]] void RaceLoop(benchmark::State& state, test::TestEngine& game,
                                std::vector<double>& milliseconds) {
    for ([[maybe_unused]] auto iteration : state) {
        const auto start = std::chrono::steady_clock::now();
        game.Step();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
}

void RaceFrames(benchmark::State& state, test::TestEngine& game) {
    OpenGarage(game);
    test::Click(game, "Start");
    game.Run(1.0f);
    game.Press(engine::ScreenSize() / 2.0f);

    std::vector<double> milliseconds;
    const LibraryTimes before;
    RaceLoop(state, game, milliseconds);
    // A frame's cost against what it spends inside Bullet's steps and Detour's queries and crowd updates.
    const LibraryTimes after;
    const double frames = static_cast<double>(milliseconds.size());
    const double total = std::reduce(milliseconds.begin(), milliseconds.end());
    state.counters["bullet_ms"] = (after.bullet - before.bullet).count() / frames;
    state.counters["detour_ms"] = (after.detour - before.detour).count() / frames;
    state.counters["baking_ms"] = (after.baking - before.baking).count() / frames;
    state.counters["overLibraries"] =
        total / (after.bullet - before.bullet + after.detour - before.detour).count();
    std::ranges::sort(milliseconds);
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["slowest_ms"] = milliseconds.back();
}

void GameRaceDrawn(benchmark::State& state) {
    test::DrawnEngine game(BusiestGame(), {.size = {540, 960}});
    RaceFrames(state, game);
}
BENCHMARK(GameRaceDrawn)->Iterations(kRaceFrames)->UseRealTime()->Unit(benchmark::kMillisecond);

void GameRaceWindowless(benchmark::State& state) {
    test::TestEngine game(BusiestGame());
    RaceFrames(state, game);
}
BENCHMARK(GameRaceWindowless)->Iterations(kRaceFrames)->Unit(benchmark::kMillisecond);

/// The same races with ten times the zombies in each horde, against `GameRaceDrawn` and `GameRaceWindowless`.
constexpr int kCrowded = 10;

void GameCrowdedRaceDrawn(benchmark::State& state) {
    test::DrawnEngine game(CrowdedGame(kCrowded), {.size = {540, 960}});
    RaceFrames(state, game);
}
BENCHMARK(GameCrowdedRaceDrawn)->Iterations(kRaceFrames)->UseRealTime()->Unit(benchmark::kMillisecond);

void GameCrowdedRaceWindowless(benchmark::State& state) {
    test::TestEngine game(CrowdedGame(kCrowded));
    RaceFrames(state, game);
}
BENCHMARK(GameCrowdedRaceWindowless)->Iterations(kRaceFrames)->Unit(benchmark::kMillisecond);

/// From Retry to the first drawn frame of the build screen.
void GameLevelLoad(benchmark::State& state) {
    test::DrawnEngine game(BusiestGame(), {.size = {540, 960}});
    OpenGarage(game);
    for ([[maybe_unused]] auto iteration : state) {
        LevelLoader::RestartLevel();
        game.Step();
        game.ShowDrawnFrame();
    }
}
BENCHMARK(GameLevelLoad)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

/// From Next to the first drawn frame of the build screen, between two levels of different landscapes.
void GameLevelNext(benchmark::State& state) {
    test::DrawnEngine game(BusiestGame(), {.size = {540, 960}});
    OpenGarage(game);
    int completed = LevelLoader::LevelData();
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        // By turns into the level after this one, and back to this one from the level before it.
        completed += completed == kLevel - 1 ? 1 : -1;
        LevelLoader::SetLevelData(completed);
        state.ResumeTiming();
        LevelLoader::NextLevel();
        game.Step();
        game.ShowDrawnFrame();
    }
}
BENCHMARK(GameLevelNext)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The processor time of the calling thread, which does all of the drawing when `LP_NUM_THREADS` is 0.
Milliseconds ThreadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

/// The longest frame while each shop tab is opened in turn: on a fresh build screen, again on the same one,
/// after a Retry and after a Next. In wall time, and in the thread's processor time.
void GameShopTabs(benchmark::State& state) {
    test::DrawnEngine game(BusiestGame(), {.size = {540, 960}});
    OpenGarage(game);
    struct Longest {
        double wall = 0;
        double thread = 0;
    };
    const auto timed = [&game](Longest& longest, const auto& frames) {
        const auto start = std::chrono::steady_clock::now();
        const Milliseconds startOfThread = ThreadTime();
        frames();
        game.ShowDrawnFrame();
        longest.wall = std::max(longest.wall, Milliseconds(std::chrono::steady_clock::now() - start).count());
        longest.thread = std::max(longest.thread, (ThreadTime() - startOfThread).count());
    };
    const auto openTabs = [&](const std::string& name) {
        Longest longest;
        for (const char* tab : {"Block tab", "Weapon tab", "Cockpit tab", "Wheel tab"}) {
            const engine::Ref<engine::SceneObject> button = engine::FindObject(tab);
            if (!button) throw std::runtime_error(std::string("no ") + tab);
            const glm::vec2 centre = test::CentreOf(*button);
            timed(longest, [&] { game.Press(centre); });
            timed(longest, [&] { game.Release(); });
            for (int frame = 0; frame < 3; ++frame) timed(longest, [&] { game.Step(); });
        }
        state.counters[name + "_ms"] = longest.wall;
        state.counters[name + "_thread_ms"] = longest.thread;
    };
    for ([[maybe_unused]] auto iteration : state) {
        openTabs("fresh");
        openTabs("again");
        LevelLoader::RestartLevel();
        OpenGarage(game);
        openTabs("retry");
        LevelLoader::IncreaseLevelNumber();
        LevelLoader::NextLevel();
        OpenGarage(game);
        openTabs("next");
    }
}
BENCHMARK(GameShopTabs)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
