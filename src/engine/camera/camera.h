#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

/// Looks along its object's forward direction, and fills the logical screen. Its object's scale is ignored.
/// Screen points are logical pixels from the bottom left; their z is the distance ahead of the camera.
class Camera : public Component {
public:
    float fieldOfView = 60.0f;  ///< Degrees from the bottom of the screen to the top.
    bool orthographic = false;
    float orthographicSize = 5.0f;  ///< World units from the middle of the screen to the top.
    float nearPlane = 0.3f;         ///< World units ahead of the camera at which drawing begins.
    float farPlane = 1000.0f;       ///< World units ahead of the camera at which it ends.
    LayerMask visibleLayers = LayerMask::All();
    /// An overlay is never the main camera: it draws its layers over that one's picture, without a sky.
    bool overlay = false;

    /// Of the enabled cameras that are not overlays, the one enabled last; empty when there is none.
    static Ref<Camera> Main();

    /// Width over height.
    float Aspect() const;
    /// To a space with x right, y up and z ahead.
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;

    /// A point behind the camera gives a negative z.
    glm::vec3 WorldToScreen(glm::vec3 point) const;
    glm::vec3 ScreenToWorld(glm::vec3 screenPoint) const;
    /// Starts on the near plane.
    Ray ScreenRay(glm::vec2 screenPoint) const;
    /// World units from the middle of the screen to its right and top edges, this far ahead.
    glm::vec2 HalfExtentAt(float distance) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
