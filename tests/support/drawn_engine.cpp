/*
 * Gives tests an engine that really draws, into an offscreen window, and helpers to read and
 * compare the colours in the picture. The window is opened first, handed to the engine as its
 * display and kept for captures. Opening one also sets a flag for the rest of the process, which
 * turns off the leak check at exit.
 */
#include "support/drawn_engine.h"

#include <fmt/format.h>

#include "engine/camera/camera.h"
#include "engine/core/application.h"

namespace test {
namespace {

bool hasOpenedWindow = false;

engine::EngineSettings ShownOn(std::shared_ptr<engine::Window> window, engine::EngineSettings settings) {
    settings.display = std::move(window);
    return settings;
}

}  // namespace

std::shared_ptr<engine::Window> OpenOffscreen(engine::WindowOptions options) {
    hasOpenedWindow = true;
    // These two settings override whatever the caller passed in.
    options.offscreen = true;
    options.vsync = false;
    return std::make_shared<engine::Window>(options);
}

// The base class needs the window before the member that keeps it can be initialized. The window
// is therefore opened here and passed on as a parameter.
DrawnEngine::DrawnEngine(engine::EngineSettings settings, engine::WindowOptions options)
    : DrawnEngine(settings, OpenOffscreen(std::move(options))) {}

// The base is constructed first and gets a copy of the pointer, and only then is the pointer moved
// into the member.
DrawnEngine::DrawnEngine(engine::EngineSettings& settings, std::shared_ptr<engine::Window> opened)
    : TestEngine(ShownOn(opened, std::move(settings))), window(std::move(opened)) {}

engine::Color DrawnEngine::ColorAt(glm::vec2 screenPoint) {
    const engine::Texture picture = Capture();
    // Scales from the logical screen to the picture. On a screen of 1080 by 1920 and a picture of
    // 270 by 480, the point (540, 960) reads pixel (135, 240).
    const glm::ivec2 pixel = screenPoint / engine::ScreenSize() * glm::vec2(picture.Size());
    return picture.GetPixel(pixel.x, pixel.y);
}

engine::Color DrawnEngine::ColorOver(glm::vec3 worldPoint) {
    return ColorAt(engine::Camera::Main()->WorldToScreen(worldPoint));
}

float Brightness(engine::Color color) {
    return (color.r + color.g + color.b) / 3.0f;
}

testing::AssertionResult LooksLike(engine::Color actual, engine::Color expected, float tolerance) {
    const engine::Color off = actual - expected;
    // The channel that is furthest off decides: differences of 0.01, 0.01 and 0.05 fail at a
    // tolerance of 0.02, although their average is lower than that of three passing channels at
    // the limit would suggest.
    const bool near = std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) <= tolerance;
    return testing::AssertionResult(near)
           << fmt::format("it is ({:.2f}, {:.2f}, {:.2f})", actual.r, actual.g, actual.b);
}

}  // namespace test

/// Asked by the leak sanitizer at exit. Mesa leaks a little, so a test that draws is not checked.
extern "C" int __lsan_is_turned_off() {  // NOLINT(bugprone-reserved-identifier): the sanitizer's name
    return test::hasOpenedWindow;
}
