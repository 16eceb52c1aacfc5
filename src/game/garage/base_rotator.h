#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

namespace engine {
class Camera;
}

/// Turns its object, and the vehicle on it, when the pointer is dragged over empty space.
class BaseRotator final : public engine::Component {
public:
    float rotationSpeed = 1.0f;  ///< Degrees for each pixel of a screen 1000 wide that the pointer moves.
    engine::Ref<engine::SceneObject> arrow;  ///< The hint that it turns; hidden at the launch.
    bool interactable = true;

    /// Hides the arrow; the scene binds it to the race launch.
    void OnRaceStart();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    bool IsPointerOnEmptySpace() const;
    void FollowPointer();

    engine::Ref<engine::Camera> mainCamera;
    glm::vec2 inputPosition;
    glm::vec2 prevInputPosition;
    glm::vec2 deltaPosition;                  ///< Since the last frame, in pixels of a screen 1000 wide.
    std::optional<glm::quat> targetRotation;  ///< None until it is dragged.
    float screenFactor = 1.0f;
    bool isDragging = false;
};
