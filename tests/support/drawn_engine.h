#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "engine/platform/window.h"
#include "support/test_engine.h"

namespace test {

/// A window that needs no display. Opening one excuses the test from the leak check.
std::shared_ptr<engine::Window> OpenOffscreen(engine::WindowOptions options = {});

/// A test engine that draws every frame into an offscreen window, by default at a quarter of the logical
/// size.
class DrawnEngine : public TestEngine {
public:
    explicit DrawnEngine(engine::EngineSettings settings = {},
                         engine::WindowOptions options = {.size = {270, 480}});

    /// The scenes as they stand now.
    engine::Texture Capture() { return window->Capture(); }
    /// Waits until the frame last drawn is finished and shown.
    void ShowDrawnFrame() { window->ShowDrawnFrame(); }
    /// The colour that a point of the logical screen has now.
    engine::Color ColorAt(glm::vec2 screenPoint);
    /// The colour now seen where the main camera shows this point of the world.
    engine::Color ColorOver(glm::vec3 worldPoint);

private:
    DrawnEngine(engine::EngineSettings& settings, std::shared_ptr<engine::Window> opened);

    std::shared_ptr<engine::Window> window;
};

/// From 0 for black to 1 for white.
float Brightness(engine::Color color);

/// Whether no channel of the colour, alpha aside, differs by more than `tolerance`.
testing::AssertionResult LooksLike(engine::Color actual, engine::Color expected, float tolerance = 0.02f);

}  // namespace test
