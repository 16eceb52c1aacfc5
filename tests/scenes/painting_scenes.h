#pragma once

#include <memory>

#include "engine/engine.h"

namespace engine {
class MeshRenderer;
}

namespace texture_painting {
class PaintBrush;
}

namespace test {

/// A square that faces up, with a collider, and with texture coordinates that run along x and z.
engine::MeshRenderer& AddSheet(float side);
/// A touch area over the whole screen, and an action pointer whose tip is `lift` screen heights above the
/// finger.
void AddActionPointer(float lift);
/// A white brush that is opaque in the middle and fades to its rim.
std::shared_ptr<const texture_painting::PaintBrush> SoftBrush();

/// A bonnet with a star on it, to be sprayed until the bar is full.
engine::EngineSettings SprayScene();
/// A sheet with colours, brushes and a button that saves the picture.
engine::EngineSettings EaselScene();
/// A drawing that takes colour only inside the chosen part.
engine::EngineSettings ColouringScene();

}  // namespace test
