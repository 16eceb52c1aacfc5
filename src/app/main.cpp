/*
 * Starts the game from the command line: reads the options, makes the engine's settings from them,
 * opens the window and runs the engine. Failures arrive in `main` as exceptions, which it prints
 * to standard error and turns into an exit code.
 */
#include <cstdlib>
#include <iostream>
#include <random>

#include "app/console.h"
#include "app/options.h"
#include "content/project.h"
#include "engine/audio/sound_device.h"
#include "engine/engine.h"
#include "engine/platform/window.h"

namespace {

constexpr int kExitBadUsage = 2;

void Play(const app::Options& options) {
    engine::EngineSettings settings{
        .project = content::MakeProject(),
        .dataFolder = options.dataFolder,
        .seed = options.seed.value_or(std::random_device()()),
        .devKeys = options.devKeys,
        .logSink = app::ConsoleSink(std::cerr, {options.verbose, app::TerminalShowsColours()}),
        .services = content::MakeLocalServices(),
    };
    engine::OpenWindow({.title = "Rattletrap", .size = options.windowSize, .fullscreen = options.fullscreen},
                       settings);
    // Must come before the settings are moved into the engine below, after which they are no
    // longer to be used here.
    settings.services.Provide(std::make_shared<engine::SoundDevice>());

    engine::Engine game(std::move(settings));
    game.Start();
    game.Run();
}

}  // namespace

int main(int count, char** arguments) {
    try {
        // No options means that the help or the version was asked for and printed, which is a
        // success.
        if (const auto options = app::ParseOptions({arguments, arguments + count}, std::cout)) Play(*options);
        return EXIT_SUCCESS;
    } catch (const app::UsageError& error) {
        // `UsageError` is a `std::runtime_error` too, so its handler has to stand before the
        // general one, which would otherwise catch it and return the other code.
        std::cerr << "rattletrap: " << error.what() << " (see --help)\n";
        return kExitBadUsage;
    } catch (const std::exception& error) {
        std::cerr << "rattletrap: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
