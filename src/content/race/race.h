#pragma once

namespace engine {
class ScenePath;
class VirtualCamera;
}  // namespace engine

class AssembleManager;

namespace content {

struct LevelHud;

/// Adds what takes the garage's vehicle from the Start button to the finish. Returns the race's viewpoint,
/// which belongs at index 1 of the main camera's `CameraHandler`.
engine::VirtualCamera& AddRace(AssembleManager& garage, engine::ScenePath& path, const LevelHud& hud);

}  // namespace content
