#pragma once

namespace engine {
class RigidBody;
}

// What the joystick cars share.

/// From -1 to 1; 0 in a scene without a joystick.
float JoystickSteering();

/// Slows the body to this level speed, leaving its rise or fall alone. Returns the share of it that is
/// reached.
float CapLevelSpeed(engine::RigidBody& body, float maxSpeed);
