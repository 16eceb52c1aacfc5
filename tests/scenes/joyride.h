#pragma once

#include "engine/engine.h"

namespace test {

enum class JoyrideCar { OG, Experimental, Custom };
enum class JoyrideCamera { V2, V3, V4, V5 };

/// The game with bare courses, on which a ready-made "Car" is steered with the on-screen joystick.
engine::EngineSettings JoyrideScene(JoyrideCar car, JoyrideCamera camera);

}  // namespace test
