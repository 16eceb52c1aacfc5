#pragma once

#include "engine/engine.h"

namespace test {

/// Two trays: sand that sinks under a held finger, and turf that rises along a drag when it ends.
engine::EngineSettings DentsScene();
/// A car that follows a path between cones, with a bar for the stretch between two flags.
engine::EngineSettings PathScene();

}  // namespace test
