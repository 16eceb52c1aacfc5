/*
 * Reads the options, boots the game on a fresh or given save with scripted input, and lets one
 * kind of play loose on it: levels, repeated loads, random presses or garage drops. `Run` builds
 * the engine and a `Hand` whose every frame drives it, and `Play` picks the mode. Results go to
 * standard output as one JSON object per line, and the game's log to the error stream. Exceptions
 * end up in `main`, which turns them, and errors that the game logged, into a failing exit code.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <malloc.h>

#include "app/console.h"
#include "content/project.h"
#include "engine/platform/window.h"
#include "foundation/progress/level_loader.h"
#include "game/garage/assemble_manager.h"
#include "playthrough/dropper.h"
#include "playthrough/monkey.h"
#include "playthrough/player.h"
#include "scenes/saved_game.h"
#include "support/test_engine.h"

namespace playthrough {
namespace {

// Counted since the last win, restarts included.
constexpr int kMostAttemptsAtALevel = 10;
/// Up to here a careless player is meant to win, though sent back to the shop on the way.
constexpr int kLastEasyLevel = 4;

struct Options {
    int levels = 1;
    std::uint64_t seed = 1;
    std::filesystem::path dataFolder;
    bool window = false;
    std::filesystem::path screenshots;
    bool careless = false;
    Limits limits;
    std::optional<float> monkeySeconds;
    // Zero means that this mode is off; the parser accepts only positive numbers.
    int loads = 0;
    bool retryOnly = false;
    std::optional<int> largeVehicleAt;
    std::optional<int> drops;
};

// The parser writes straight into `options`, which must therefore outlive the parsing. An option
// that is not given leaves its member's initial value, so the defaults named in the help texts
// have to be kept in step with `Options` and `Limits`.
void Describe(CLI::App& parser, Options& options) {
    parser.add_option("--levels", options.levels, "Play until this many more levels are won (default: 1)")
        ->check(CLI::PositiveNumber)
        ->option_text("N");
    parser.add_option("--seed", options.seed, "Of the game's random numbers (default: 1)")->option_text("S");
    parser
        .add_option("--data-dir", options.dataFolder, "The save to play on (default: a fresh, temporary one)")
        ->option_text("DIR");
    parser.add_flag("--window", options.window, "Draw every frame, as fast as possible");
    parser.add_option("--screenshots", options.screenshots, "Save pictures of each level here")
        ->option_text("DIR");
    parser.add_flag("--careless", options.careless,
                    "Never shop or avoid anything, and stop at the first failure");
    parser
        .add_option("--reaction", options.limits.reaction,
                    "Steer by what was seen this many seconds before, and make up its mind at most every "
                    "0.1 s (default: 0, at once and at every frame)")
        ->check(CLI::Range(0.0f, 2.0f))
        ->option_text("S");
    parser
        .add_option("--aim-error", options.limits.aimError,
                    "Miss each place across the road that it heads for by a random amount with this standard "
                    "deviation, in units (default: 0)")
        ->check(CLI::NonNegativeNumber)
        ->option_text("U");
    parser
        .add_option(
            "--lookahead", options.limits.lookahead,
            "See nothing further along the road than this, in units (default: as far as the eye sees)")
        ->check(CLI::PositiveNumber)
        ->option_text("U");
    parser
        .add_option("--monkey", options.monkeySeconds,
                    "Only press and drag at random, for this much game time")
        ->check(CLI::PositiveNumber)
        ->option_text("SECONDS");
    parser
        .add_option("--loads", options.loads,
                    "Only launch, end the level as won and as failed by turns, and leave by Next or Retry, "
                    "this many times; print the memory in use at each build screen")
        ->check(CLI::PositiveNumber)
        ->option_text("N");
    parser.add_flag("--retry-only", options.retryOnly, "With --loads, always fail and leave by Retry");
    parser
        .add_option("--large-vehicle-at", options.largeVehicleAt,
                    "With no save yet, begin at this level with the benchmarks' large vehicle")
        ->check(CLI::PositiveNumber)
        ->option_text("LEVEL");
    parser
        .add_option(
            "--drops", options.drops,
            "Only drag parts about the garage of a fresh, rich save at level 12: let go of them N times "
            "over places and N times beside them, and print what became of the drops")
        ->check(CLI::PositiveNumber)
        ->option_text("N");
}

void Print(const Attempt& attempt) {
    // Indexed by the number of the outcome, so the order has to follow that of the enumerators in
    // `Outcome`.
    constexpr std::string_view kOutcomes[] = {"won", "failed", "restarted"};
    // Doubled braces are how fmt writes a single one, so each attempt comes out as one JSON
    // object.
    fmt::print(
        R"({{"level": {}, "outcome": "{}", "game_seconds": {:.2f}, "wall_seconds": {:.2f}, )"
        R"("kills": {}, "parts_lost": {}, "health": {:.0f}, "health_left": {:.0f}, "progress": {:.2f}, )"
        R"("balance": {}}})"
        "\n",
        attempt.level, kOutcomes[static_cast<int>(attempt.outcome)], attempt.gameSeconds, attempt.wallSeconds,
        attempt.kills, attempt.partsLost, attempt.healthAtLaunch, attempt.healthLeft, attempt.progress,
        attempt.balance);
    // Hands the line on at once, so that a reader at the other end of a pipe can follow the run,
    // and nothing is lost if it is cut short.
    std::fflush(stdout);
}

void PlayLevels(Player& player, const Options& options) {
    // Only wins bring the loop nearer to its end; a level that is not won is followed by another
    // attempt.
    for (int won = 0, attempts = 0; won < options.levels;) {
        const Attempt attempt = player.PlayAttempt();
        Print(attempt);
        if (attempt.outcome == Outcome::Won) {
            ++won;
            attempts = 0;
        } else if (options.careless &&
                   (attempt.outcome == Outcome::Failed || attempt.level > kLastEasyLevel)) {
            // A careless run ends at any failure, but a restart ends it only above
            // `kLastEasyLevel`: one at level 4 is played on, one at level 5 is not. Ending here is
            // no error by itself.
            return;
        } else if (++attempts == kMostAttemptsAtALevel) {
            throw Stuck(fmt::format("level {} was not won in {} attempts", attempt.level, attempts));
        }
    }
}

/// Megabytes of the process's resident memory, now and at its peak.
struct Resident {
    double now = 0;
    double peak = 0;
    /// Of `now`, the pages mapped from files: the libraries' code, the fonts.
    double files = 0;
};

// Reads lines such as "VmRSS: 20480 kB", which gives 20 megabytes. Lines whose second word is no
// number are passed over, and if the file cannot be opened all values stay at zero.
Resident ResidentMemory() {
    std::ifstream status("/proc/self/status");
    Resident resident;
    for (std::string line; std::getline(status, line);) {
        std::istringstream fields(line);
        std::string name;
        double kilobytes = 0;
        fields >> name >> kilobytes;
        if (name == "VmRSS:") resident.now = kilobytes / 1024;
        if (name == "VmHWM:") resident.peak = kilobytes / 1024;
        if (name == "RssFile:") resident.files = kilobytes / 1024;
    }
    return resident;
}

void LoadLevels(Player& player, Hand& hand, int loads, bool retryOnly) {
    for (int load = 0; load <= loads; ++load) {
        // The first build screen comes from the boot; the rest from a Next or a Retry.
        hand.WaitFor("the build screen",
                     [] { return AssembleManager::Instance && AssembleManager::Instance->saveCarCreated; });
        const Resident resident = ResidentMemory();
        const struct mallinfo2 heap = mallinfo2();  // In use, in small blocks and in mapped ones.
        constexpr double kMegabyte = 1024.0 * 1024.0;
        fmt::print(R"({{"load": {}, "level": {}, "resident_mb": {:.1f}, "peak_mb": {:.1f}, )"
                   R"("files_mb": {:.1f}, "heap_mb": {:.2f}}})"
                   "\n",
                   load, LevelLoader::CurrentLevel(), resident.now, resident.peak, resident.files,
                   static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte);
        std::fflush(stdout);
        // Even loads are won and odd ones failed, unless `retryOnly` fails them all. The last
        // measurement is followed by no attempt.
        if (load < loads)
            player.PlayShortAttempt(retryOnly || load % 2 == 1 ? Outcome::Failed : Outcome::Won);
    }
}

/// Numbers the pictures of a level in the order in which they were taken.
auto Photographer(engine::Window& window, std::filesystem::path folder) {
    std::filesystem::create_directories(folder);
    // The counts live inside the returned function and go on from call to call, for each level
    // separately, so the first picture of level 3 has a name that starts with "level-03-01". The
    // window is held by reference and must outlive the function.
    return [&window, folder, taken = std::map<int, int>()](int level, std::string_view moment) mutable {
        window.Capture().SavePng(folder /
                                 fmt::format("level-{:02}-{:02}-{}.png", level, ++taken[level], moment));
    };
}

/// A window to draw in or to take pictures with, if the options call for one.
std::shared_ptr<engine::Window> OpenWindow(const Options& options) {
    // Pictures need something to draw in too, so `--screenshots` without `--window` opens a window
    // that is off screen.
    if (!options.window && options.screenshots.empty()) return nullptr;
    return std::make_shared<engine::Window>(engine::WindowOptions{
        .title = "Rattletrap play-through", .vsync = false, .offscreen = !options.window});
}

void TallyDrops(Hand& hand, int count, std::uint64_t seed) {
    const DropTally tally = TryDrops(hand, count, seed);
    fmt::print(R"({{"drops": {}, "fitted": {}, "outside": {}, "returned": {}}})"
               "\n",
               tally.drops, tally.fitted, tally.outside, tally.returned);
    // Thrown only after the tally is printed, so the numbers are there even when the run fails.
    if (tally.fitted < tally.drops || tally.returned < tally.outside)
        throw std::runtime_error("a drop went where the picture did not show it");
}

void Play(Hand& hand, const Options& options, engine::Window* window) {
    // When several modes are asked for, drops come before the monkey, and the monkey before loads.
    // The first two do without a `Player`, and the limits on driving do not reach them.
    if (options.drops) return TallyDrops(hand, *options.drops, options.seed);
    if (options.monkeySeconds) return PlayAtRandom(hand, *options.monkeySeconds, options.seed);
    Player player(hand, content::LoadLevelPlans(engine::DefaultAssetFolder()));
    if (options.loads > 0) return LoadLevels(player, hand, options.loads, options.retryOnly);
    player.careless = options.careless;
    player.limits = options.limits;
    player.random.seed(options.seed);
    // `window` is not null here, because `OpenWindow` makes one whenever a screenshot folder is
    // given.
    if (!options.screenshots.empty()) player.onSight = Photographer(*window, options.screenshots);
    PlayLevels(player, options);
}

/// Every kind of part is for sale, a roomy cockpit stands on four wheels, and coins are plenty.
test::SavedGame RichGarage() {
    constexpr int kRoomyCockpit = 3;
    std::vector<KeyValue> layout = test::FirstVehicle();
    layout.front().blockVal = kRoomyCockpit;
    return {.level = 12, .balance = 1'000'000, .layout = layout};
}

engine::Project MakeProject(const Options& options) {
    // The rich garage takes precedence, so `--large-vehicle-at` has no effect together with
    // `--drops`.
    if (options.drops) return test::GameFrom(RichGarage()).project;
    if (!options.largeVehicleAt) return content::MakeProject();
    return test::GameFrom({.level = *options.largeVehicleAt, .layout = test::LargeVehicle()}).project;
}

/// Returns how many errors the game logged.
int Run(const Options& options) {
    // What the engine uses is declared before it, and so is destroyed after it: the window, the
    // error count, the console sink, the temporary save and the input.
    const std::shared_ptr<engine::Window> window = OpenWindow(options);
    int errors = 0;
    const engine::log::Sink console = app::ConsoleSink(std::cerr, {});
    const test::TemporaryFolder freshSave;
    const auto input = std::make_shared<engine::ScriptedInput>();
    engine::Engine game({
        .project = MakeProject(options),
        .dataFolder = options.dataFolder.empty() ? freshSave.Path() : options.dataFolder,
        .seed = options.seed,
        .input = input,
        .display = options.window ? window : nullptr,
        .logSink =
            [&](engine::log::Level level, std::string_view text) {
                // The comparison adds 1 for an error and 0 for anything else. The text is passed
                // on to the console either way.
                errors += level == engine::log::Level::Error;
                console(level, text);
            },
        .services = content::MakeLocalServices(),
    });
    game.Start();

    Hand hand(*input, [&] {
        // The window's pointer is ignored, but it can still be closed.
        for (const engine::InputEvent& event : window ? window->Poll() : std::vector<engine::InputEvent>()) {
            // Thrown from within whatever gesture is running, so it leaves the whole play at once
            // and ends the program as a failure.
            if (event.type == engine::InputEvent::Type::Quit) throw std::runtime_error("interrupted");
        }
        game.RunFrame();
    });
    Play(hand, options, window.get());
    // The count is read before the engine is torn down, so errors logged during its destruction
    // are not part of the result.
    return errors;
}

}  // namespace
}  // namespace playthrough

int main(int count, char** arguments) {
    try {
        CLI::App parser("Plays the game from its boot, through the pointer alone.", "playthrough");
        playthrough::Options options;
        playthrough::Describe(parser, options);
        // This macro returns from `main` by itself when parsing ends the run, with a code of its
        // own: zero after `--help`, another after a bad argument.
        CLI11_PARSE(parser, count, arguments);
        // A play that reached its goal still fails if the game logged an error on the way.
        if (const int errors = playthrough::Run(options)) {
            throw std::runtime_error(fmt::format("the game logged {} error(s)", errors));
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "playthrough: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
