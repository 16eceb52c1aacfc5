/*
 * Opens one scene from the catalogue, either in a window or as a picture saved to a file. The
 * command line fills Options, and Run then lists the names or finds the scene, gives its settings
 * a data folder and passes them to Show or TakeScreenshot. Failures below main travel up as
 * exceptions and end as one line on stderr with a failing exit code.
 */
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "catalogue.h"
#include "engine/core/time.h"
#include "engine/platform/window.h"
#include "support/test_engine.h"

namespace {

constexpr int kFrameRate = 60;
constexpr int kFramesBeforeScreenshot = 60;

struct Options {
    bool list = false;
    std::string name;
    std::string screenshot;
    std::pair<int, int> size{540, 960};
    // Left empty, it means 60 frames for a screenshot but no limit for a window.
    std::optional<int> frames;
};

void Describe(CLI::App& parser, Options& options) {
    parser.add_flag("--list", options.list, "Print the names of the scenes");
    parser.add_option("NAME", options.name, "The scene to open (default: the first)");
    parser.add_option("--screenshot", options.screenshot, "Open no window; save a picture instead")
        ->type_name("FILE");
    // The delimiter splits 1280x720 into the pair 1280 and 720.
    parser.add_option("--size", options.size, "Of the window or the picture (default: 540x960)")
        ->delimiter('x')
        ->check(CLI::PositiveNumber)
        ->option_text("WxH");
    // Zero is refused, so a screenshot has at least one frame to capture.
    parser.add_option("--frames", options.frames, "Stop after this many (default for a screenshot: 60)")
        ->check(CLI::PositiveNumber)
        ->option_text("N");
}

const test::ShowcaseScene& FindScene(std::string_view name) {
    const std::span<const test::ShowcaseScene> scenes = test::ShowcaseScenes();
    const auto found =
        name.empty() ? scenes.begin() : std::ranges::find(scenes, name, &test::ShowcaseScene::name);
    // The reference returned below points into the catalogue's static table, so it outlives the
    // call.
    if (found == scenes.end())
        throw std::runtime_error(fmt::format("There is no scene '{}'; see --list", name));
    return *found;
}

/// Runs on a fixed clock and draws only the last frame, so the picture is quick and always the same.
void TakeScreenshot(engine::EngineSettings settings, const Options& options) {
    // Declared before the engine, so it is destroyed after it.
    engine::Window window({.size = {options.size.first, options.size.second}, .offscreen = true});
    engine::Engine running(std::move(settings));
    running.Start();
    for (int frame = 0; frame < options.frames.value_or(kFramesBeforeScreenshot); ++frame) running.RunFrame();
    window.Capture().SavePng(options.screenshot);
}

void Show(engine::EngineSettings settings, std::string_view name, const Options& options) {
    engine::OpenWindow(
        {.title = fmt::format("Showcase: {}", name), .size = {options.size.first, options.size.second}},
        settings);
    // Has to be set before the settings are moved into the engine.
    settings.devKeys = true;
    engine::Engine running(std::move(settings));
    engine::time::SetTargetFrameRate(kFrameRate);
    running.Start();
    // An empty optional differs from every number, so without --frames only quitting ends the
    // loop.
    for (int frame = 0; frame != options.frames && !running.HasQuit(); ++frame) running.RunFrame();
}

void Run(const Options& options) {
    if (options.list) {
        for (const test::ShowcaseScene& scene : test::ShowcaseScenes()) fmt::print("{}\n", scene.name);
        return;
    }
    const test::ShowcaseScene& scene = FindScene(options.name);
    // Outlives the engine, which is local to Show or TakeScreenshot and gone before Run returns.
    const test::TemporaryFolder data;
    engine::EngineSettings settings = scene.settings();
    // Set after the scene's function has run, so it replaces any folder chosen there.
    settings.dataFolder = data.Path();
    if (options.screenshot.empty()) {
        Show(std::move(settings), scene.name, options);
    } else {
        TakeScreenshot(std::move(settings), options);
    }
}

}  // namespace

int main(int count, char** arguments) {
    try {
        CLI::App parser("Opens the scenes that the tests and benchmarks share.", "showcase");
        Options options;
        Describe(parser, options);
        // On a parse error, and for --help, this macro prints the message and returns from main
        // itself, so Run is not reached.
        CLI11_PARSE(parser, count, arguments);
        Run(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "showcase: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
