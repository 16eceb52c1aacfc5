#pragma once

class AssembleManager;
class BaseRotator;

namespace engine {
class Camera;
class VirtualCamera;
}  // namespace engine

namespace content {

struct LevelHud;

struct Garage {
    AssembleManager& manager;  ///< On the build root. It leads to the vehicle and the build screen.
    engine::VirtualCamera& view;
    BaseRotator& rotator;  ///< Turns the vehicle's base until the launch.
};

/// Adds the workshop at the world's origin, the vehicle on its turntable, and the build screen. The race has
/// yet to add its input canvas and its `RaceInitializer`.
Garage AddGarage(engine::Camera& camera, const LevelHud& hud);

}  // namespace content
