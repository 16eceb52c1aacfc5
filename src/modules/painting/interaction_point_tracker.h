#pragma once

#include "engine/core/static.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace TROV {

/// The visible brush. It points at the spot being painted, and between strokes hovers before the camera,
/// under the action pointer.
class InteractionPointTracker : public engine::Component {
public:
    float lerpRate = 20.0f;     ///< The share of the way to its target that it would cover in a second.
    float idleDistance = 1.2f;  ///< From the camera.
    engine::Ref<engine::SceneObject> visualRoot;
    float scaleMult = 1.0f;

    /// Moves every tracker one frame's worth. Add it to `MeshPainter::onBrushActive`.
    static void ReportWork(bool active, const engine::RayHit& rch);
    /// Shows or hides every tracker. One that appears starts at its target.
    static void UpdateVisual(bool enable);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Follow(bool active, const engine::RayHit& hit);
    void Show(bool enable);
    void Approach(float fraction) const;

    static inline engine::Static<engine::Refs<InteractionPointTracker>> allTrackers;

    glm::vec3 targetScale;
    glm::vec3 targetPosition;
    glm::quat targetRotation;
    glm::vec3 ogScale;
    bool isActive = false;
};

}  // namespace TROV
