#pragma once

#include <span>
#include <string_view>

#include "engine/engine.h"

namespace test {

/// A scene that the showcase can open.
struct ShowcaseScene {
    std::string_view name;
    /// Gives the project, and whatever else the scene needs. The caller adds window, clock and data folder.
    engine::EngineSettings (*settings)();
};

std::span<const ShowcaseScene> ShowcaseScenes();

}  // namespace test
