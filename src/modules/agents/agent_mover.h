#pragma once

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class NavAgent;
}  // namespace engine

class DragReporter;

/// Sends a navigation agent the way that the `DragReporter` on its object is dragged, as the camera sees it.
/// In creative builds a drag moves nothing.
class AgentMover final : public engine::Component {
public:
    float speedM = 1.0f;                          ///< Scales the drag's reach.
    glm::vec2 inputMultiplier;                    ///< World units for a pixel of drag, sideways and forward.
    engine::Ref<engine::Transform> camTransform;  ///< Without one, the main camera's.
    engine::Ref<engine::NavAgent> nvAgent;        ///< Without one, the agent on its own object.
    engine::Ref<engine::Animator> anim;           ///< Optional; it is given the parameter "speed".
    engine::Ref<engine::Transform> tracker;       ///< A marker, put on each destination.

    void RegisterToInput();
    void DeregisterFromInput();

    /// Takes the object straight to the position, off the navigation mesh. Input stays detached afterwards.
    /// A speed of 0 means the agent's own; when `idle`, the animator is told that it stands still.
    void ForceDestination(glm::vec3 position, engine::Listener<> onComplete = {}, float speed = 0.0f,
                          bool idle = false);

protected:
    void OnCreate() override;

private:
    void OnFrame() override;

    void OnDragStart(glm::vec2 position);
    void OnDrag(glm::vec2 travel);
    void OnDragEnd(glm::vec2 position);

    engine::Ref<DragReporter> dr;
    float externallyAssignedSpeed = 0.0f;
    bool registered = false;
};
