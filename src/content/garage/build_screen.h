#pragma once

class AssembleCanvas;

namespace engine {
class Camera;
}

namespace content {

/// Adds the garage's canvas. It stands in the camera's view, so that a dragged part can float in front of it.
AssembleCanvas& AddBuildScreen(engine::Camera& camera);

}  // namespace content
