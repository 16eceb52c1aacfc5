#pragma once

#include <functional>

#include "engine/engine.h"

namespace test {

/// Settings for a project of one scene, which `build` makes.
engine::EngineSettings SingleScene(std::function<void()> build);

}  // namespace test
