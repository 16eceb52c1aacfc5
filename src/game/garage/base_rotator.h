#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

/// Turns its object, and the vehicle on it, when the pointer is dragged over empty space.
class BaseRotator final : public engine::Component {
public:
    float rotationSpeed = 1.0f;
    engine::Ref<engine::SceneObject> arrow;  ///< The hint that it turns; hidden at the launch.
    bool interactable = true;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void FollowPointer();
    void OnRaceStart();

    glm::vec2 prevInputPosition;
    std::optional<glm::quat> targetRotation;  ///< None until it is dragged.
    float screenFactor = 1.0f;
    bool isDragging = false;
};
