/*
 * Turns drags into destinations for a navigation agent, or carries the object straight to a point
 * with that agent switched off. Starting a drag releases the agent, dragging keeps moving its
 * destination, and ending the drag stops it. A forced move detaches the drag handlers first, so
 * that the two ways of moving do not compete, and `RegisterToInput` must be called to hand control
 * back. The same `registered` flag decides which speed the animator is shown.
 */
#include "modules/agents/agent_mover.h"

#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/scene_object.h"
#include "foundation/extensions/transform_extender.h"
#include "foundation/helpers/vector_math_extender.h"
#include "foundation/values/build_spec_manager.h"
#include "modules/input/drag_reporter.h"

namespace {

constexpr float kTopForcedSpeed = 1000.0f;

}  // namespace

void AgentMover::RegisterToInput() {
    // The flag keeps a second call from adding the handlers again, which matters because both
    // `OnCreate` and callers from outside use this.
    if (std::exchange(registered, true)) return;
    dr->onDragStart.Add(this, &AgentMover::OnDragStart);
    dr->onDrag_total.Add(this, &AgentMover::OnDrag);
    dr->onDragEnd.Add(this, &AgentMover::OnDragEnd);
}

void AgentMover::DeregisterFromInput() {
    registered = false;
    dr->onDragStart.Remove(this, &AgentMover::OnDragStart);
    dr->onDrag_total.Remove(this, &AgentMover::OnDrag);
    dr->onDragEnd.Remove(this, &AgentMover::OnDragEnd);
}

void AgentMover::ForceDestination(glm::vec3 position, engine::Listener<> onComplete, float speed, bool idle) {
    DeregisterFromInput();
    nvAgent->stopped = true;
    nvAgent->SetEnabled(false);
    if (speed == 0.0f) speed = nvAgent->speed;
    // `idle` changes only what the animator sees; the move itself still runs at `speed`.
    externallyAssignedSpeed = idle ? 0.0f : speed;

    // The state is restored before `onComplete`, which may start another forced move. In the
    // reverse order, this would enable the agent again and clear the speed in the middle of that
    // move.
    const auto arrive = [this, onComplete = std::move(onComplete)] {
        externallyAssignedSpeed = 0.0f;
        nvAgent->SetEnabled(true);
        onComplete();
    };
    StartRoutine(TransformExtender::MoveToPoint(GetTransform(), position, speed, /*accelration=*/0.0f,
                                                kTopForcedSpeed, /*rotRate=*/-1.0f, arrive));
}

void AgentMover::OnCreate() {
    if (!nvAgent) nvAgent = Owner().Get<engine::NavAgent>();
    dr = Owner().Get<DragReporter>();
    RegisterToInput();
}

void AgentMover::OnFrame() {
    if (anim)
        anim->SetFloat("speed", registered ? glm::length(nvAgent->Velocity()) : externallyAssignedSpeed);
}

void AgentMover::OnDragStart(glm::vec2 /*position*/) {
    if (!BuildSpecManager::isCreative()) nvAgent->stopped = false;
}

void AgentMover::OnDrag(glm::vec2 travel) {
    if (BuildSpecManager::isCreative()) return;
    const engine::Transform& view = camTransform ? *camTransform : engine::Camera::Main()->GetTransform();
    // Flattened before it is normalized, so that a camera looking steeply down does not shorten
    // the forward reach.
    const glm::vec3 ahead = engine::Normalized(VectorMathExtender::CleanY(view.Forward()));
    const glm::vec2 reach = inputMultiplier * travel * speedM;

    // Measured from where the agent is now. A multiplier of 0.01, a travel of (100, 50) and a
    // `speedM` of 2 put the marker 2 to the right and 1 ahead.
    tracker->SetPosition(nvAgent->GetTransform().Position() + view.Right() * reach.x + ahead * reach.y);
    nvAgent->SetDestination(tracker->Position());
}

void AgentMover::OnDragEnd(glm::vec2 /*position*/) {
    if (!BuildSpecManager::isCreative()) nvAgent->stopped = true;
}
