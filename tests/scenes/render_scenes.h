#pragma once

#include "engine/engine.h"

namespace engine {
class Camera;
}

namespace test {

engine::Camera& AddCamera(glm::vec3 position, glm::vec3 lookAt);
/// A sun from above the left shoulder of a camera that looks forward, and the default atmosphere.
void AddDaylight();

/// Lit and shadowed shapes in every kind of material, with particles.
void BuildShapes();
engine::EngineSettings ShapesScene();

/// A road through a wood, seen as from behind a car, with about 30,000 triangles in view.
engine::EngineSettings WoodScene();

}  // namespace test
