#pragma once

#include "engine/engine.h"

// The parts of the libraries that have screens, and that the game itself does not place.
namespace test {

/// The framework's level flow, played by dragging: steer round the barrels, and continue at the finish.
engine::EngineSettings FrameworkFlowScene();

engine::EngineSettings ABPanelScene();
engine::EngineSettings ConsentScene();

}  // namespace test
