/*
 * Opens real windows, mostly offscreen, and checks how they map points, draw, restart, quit and
 * fail. The shader tests work on a temporary copy of the shader folder, which they damage before
 * the window opens, leaving the real assets alone.
 */
#include "engine/platform/window.h"

#include <csignal>
#include <cstdlib>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/internal/letterbox.h"
#include "scenes/render_scenes.h"
#include "support/drawn_engine.h"

namespace engine {
namespace {

// The screen is 9:16, so a window of 1000 x 480 holds a picture 270 wide, with bars of (1000 -
// 270) / 2 = 365 on either side. Window y runs down and screen y runs up, hence the top left
// corner maps to (0, 1920).
TEST(Letterbox, MapsThePicturesCornersToThoseOfTheLogicalScreen) {
    const struct {
        glm::ivec2 window;
        glm::vec2 topLeft;
        glm::vec2 bottomRight;
    } cases[] = {
        {{540, 960}, {0, 0}, {540, 960}},
        {{1000, 480}, {365, 0}, {635, 480}},
        {{270, 1000}, {0, 260}, {270, 740}},
    };
    const glm::vec2 screen{1080, 1920};
    for (const auto& c : cases) {
        EXPECT_EQ(WindowToScreen(c.topLeft, c.window, screen), glm::vec2(0, 1920));
        EXPECT_EQ(WindowToScreen(c.bottomRight, c.window, screen), glm::vec2(1080, 0));
    }
    // A screen of 10 x 1000 would be a hundredth of a pixel wide in this window; the size is kept
    // at one pixel at least.
    EXPECT_EQ(Letterbox({1, 1}, {10, 1000}).size, glm::ivec2(1, 1));
}

TEST(Window, ATerminationSignalQuitsTheGame) {
    const test::TemporaryFolder data;
    const auto window = test::OpenOffscreen();
    Engine game({.dataFolder = data.Path(), .input = window, .display = window});
    game.Start();
    game.RunFrame();
    EXPECT_FALSE(game.HasQuit());

    // By default this signal would end the whole test process, so reaching the next line already
    // shows that it is handled. The game gets three frames in which to notice it.
    std::raise(SIGTERM);
    for (int frame = 0; frame < 3; ++frame) game.RunFrame();
    EXPECT_TRUE(game.HasQuit());
}

TEST(Window, ShowsTheSameAfterARestart) {
    test::DrawnEngine game(test::ShapesScene());
    game.Step(5);
    const Texture before = game.Capture();
    game.Restart();
    game.Step(5);
    EXPECT_TRUE(std::ranges::equal(game.Capture().Pixels(), before.Pixels()));
}

TEST(Window, RefusesToOpenWithoutEveryShader) {
    const test::TemporaryFolder shaders;
    std::filesystem::copy(DefaultAssetFolder() / "shaders", shaders.Path());
    std::filesystem::remove(shaders.Path() / "sky.frag");
    try {
        test::OpenOffscreen({.shaderFolder = shaders.Path()});
        FAIL() << "The window opened";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(),
                     ("Cannot read the shader " + (shaders.Path() / "sky.frag").string()).c_str());
    }
}

TEST(Window, ReportsAShaderThatDoesNotCompileOnceAndDrawsTheRest) {
    const test::TemporaryFolder shaders;
    std::filesystem::copy(DefaultAssetFolder() / "shaders", shaders.Path());
    {
        // Appending keeps the valid source in front of the bad line, and the inner scope closes
        // the file, so the text is on disk before the window reads it.
        std::ofstream sky(shaders.Path() / "sky.frag", std::ios::app);
        sky << "this is no shader\n";
    }
    test::DrawnEngine game(test::ShapesScene(), {.size = {270, 480}, .shaderFolder = shaders.Path()});
    game.Step(5);
    const std::vector<std::string> errors = game.TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("Cannot compile sky.frag"));

    const Texture picture = game.Capture();
    // Looks for red or green, as a picture left black or holding nothing but blue would not show
    // that the shapes were drawn.
    EXPECT_TRUE(std::ranges::any_of(picture.Pixels(), [](Color32 pixel) {
        return pixel.r > 0 || pixel.g > 0;
    })) << "The shapes are drawn without the sky";
    // Capturing after the errors were taken must not report the same shader again.
    EXPECT_TRUE(game.TakeErrors().empty());
}

TEST(WindowDeathTest, RefusesToRunUnseen) {
    // EXPECT_EXIT runs this in a child process, so the variables stay set for the other tests. If
    // the window did open, the lambda would return without exiting and the test would fail.
    const auto openWithoutDisplay = [] {
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
        try {
            const Window window({});
        } catch (const std::runtime_error& error) {
            std::fputs(error.what(), stderr);
            std::_Exit(EXIT_FAILURE);
        }
    };
    EXPECT_EXIT(openWithoutDisplay(), testing::ExitedWithCode(EXIT_FAILURE), "no display");
}

}  // namespace
}  // namespace engine
