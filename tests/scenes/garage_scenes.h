#pragma once

#include "engine/engine.h"

namespace test {

/// The build screen with a first vehicle.
engine::EngineSettings GarageScene();
/// The same with a large one.
engine::EngineSettings LargeVehicleScene();
/// A crate is held, and the markers show.
engine::EngineSettings DraggingScene();
engine::EngineSettings CockpitOfferScene();

}  // namespace test
