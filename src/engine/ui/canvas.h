#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace engine {

class Camera;

enum class CanvasMode {
    Overlay,  ///< Over everything else. World positions on it are logical screen pixels.
    Camera,   ///< Fills the camera's view at `planeDistance`, so that nearer things cover it.
    World,    ///< Stands in the world where its transform puts it.
};

/// The surface that shows the graphics below it, later ones over earlier ones. While it is disabled they are
/// hidden and take no input, but their components run on. A canvas inside another is only such a switch for
/// its branch: its settings do not count.
class Canvas final : public Component {
public:
    CanvasMode mode = CanvasMode::Overlay;
    /// Without one, a camera canvas acts as an overlay and a world canvas is seen by the main camera.
    Ref<Camera> camera;
    float planeDistance = 100.0f;  ///< World units.
    int sortingOrder = 0;          ///< Higher is in front. Overlays are in front of the other modes.

    /// The outermost canvas on or above the object.
    static Ref<Canvas> RootOf(const SceneObject& object);

    /// Screen pixels to a canvas unit.
    float ScaleFactor() const;
    /// The camera through which it is seen; none for an overlay.
    Ref<Camera> ViewCamera() const;
    /// Sets the rectangle and the transform to cover the screen. It happens by itself at creation and in
    /// every frame.
    void FitToScreen();

protected:
    int ExecutionOrder() const override { return -1000; }
    void OnCreate() override;

private:
    /// Those of a root canvas.
    float OwnScaleFactor() const;
    Ref<Camera> OwnViewCamera() const;
};

/// Makes the canvas on its object as many units high as the reference resolution, whatever the screen.
class CanvasScaler final : public Component {
public:
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
};

/// Fades all graphics on and below its object together.
class FadeGroup final : public Component {
public:
    float alpha = 1.0f;
    bool blocksPointer = true;  ///< When false, presses pass through the whole group.
};

}  // namespace engine
