#pragma once

namespace engine {
class ScenePath;
class VirtualCamera;
}  // namespace engine

class CarController;

namespace content {

/// The race's viewpoint, behind and above the vehicle. It waits to be made live.
engine::VirtualCamera& AddChaseCamera(const CarController& car, engine::ScenePath& path);

}  // namespace content
