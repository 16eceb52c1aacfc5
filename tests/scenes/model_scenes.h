#pragma once

#include "engine/engine.h"

// The game's models, laid out to be looked at.
namespace test {

engine::EngineSettings CockpitsScene();
/// Blocks, wheels and weapons.
engine::EngineSettings PartsScene();
/// A large vehicle on the turntable.
engine::EngineSettings WorkshopScene();
engine::EngineSettings ZombiesScene();
engine::EngineSettings FurnitureScene();

engine::EngineSettings MeadowScene();
engine::EngineSettings CanyonScene();
engine::EngineSettings TownScene();

}  // namespace test
