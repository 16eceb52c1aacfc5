/*
 * Walks a navigation agent towards a point or a moving target by setting a destination just ahead
 * of it each frame. `MoveTo` stores the goal and the listeners and raises `_isMoving`; `OnFrame`
 * then turns the walker, moves it a step and reports the distance left. Arrival clears the flag,
 * and the component is idle until the next `MoveTo`.
 */
#include "modules/ai/nav_mesh_movement.h"

#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr float kPlacingReach = 1000.0f;
constexpr float kStepTolerance = 0.5f;
constexpr float kArrivalMargin = 0.1f;

}  // namespace

glm::vec3 NavMeshAgentMethodExtension::MoveOnValidArea(engine::NavAgent& agent, glm::vec3 position,
                                                       float tolerance, int areaMask) {
    // A disabled agent or a point too far from the mesh leaves the destination as it was, and the
    // caller gets the agent's own position back.
    const auto point =
        agent.IsEnabled() ? engine::NearestNavPoint(position, tolerance, areaMask) : std::nullopt;
    if (!point) return agent.GetTransform().Position();
    agent.SetDestination(*point);
    return *point;
}

glm::vec3 NavMeshAgentMethodExtension::MoveOnValidArea(engine::NavAgent& agent,
                                                       const engine::Transform& target, float tolerance,
                                                       int areaMask) {
    return MoveOnValidArea(agent, target.Position(), tolerance, areaMask);
}

void NavMeshMovementComponent::MoveTo(engine::Transform& target, engine::Listener<float> onReaching,
                                      engine::Listener<> onReached) {
    _target = target;
    MoveTo(target.Position(), std::move(onReaching), std::move(onReached));
}

void NavMeshMovementComponent::MoveTo(glm::vec3 position, engine::Listener<float> onReaching,
                                      engine::Listener<> onReached) {
    engine::NavAgent& agent = *_navMeshAgentReference;
    // With the agent disabled, the request is dropped along with its listeners, so neither of them
    // is called.
    if (!agent.IsEnabled()) return;
    _targetPosition = position;
    _OnReachingToDestination = std::move(onReaching);
    _OnReachedDestination = std::move(onReached);
    _isMoving = true;
    if (agent.IsOnMesh()) agent.stopped = false;
}

void NavMeshMovementComponent::OnFirstFrame() {
    _navMeshAgentReference->turnsItself = _updateRotationThroughNavMesh;
    // Exactly one of the two turns the walker: the agent or `OnFrame`.
    _isRotating = !_updateRotationThroughNavMesh;
    // Puts the agent on the nearest point of the mesh, in case the object was placed off it.
    if (const auto point = engine::NearestNavPoint(GetTransform().Position(), kPlacingReach)) {
        _navMeshAgentReference->Warp(*point);
    }
}

void NavMeshMovementComponent::OnFrame() {
    if (!_isMoving) return;
    engine::NavAgent& agent = *_navMeshAgentReference;
    engine::Transform& walker = agent.GetTransform();
    // A target's position is read again each frame, so one that moves is followed.
    const glm::vec3 toGoal = (_target ? _target->Position() : _targetPosition) - walker.Position();
    if (_isRotating) {
        // The turn is limited by the frame time: an angular speed of 120 over 0.02 s allows 2.4.
        walker.SetRotation(engine::RotateTowards(walker.Rotation(), engine::LookRotation(toGoal),
                                                 agent.angularSpeed * engine::time::Delta()));
    }
    // The destination lies ahead of the walker's face and not at the goal, so the path bends as
    // the walker turns.
    NavMeshAgentMethodExtension::MoveOnValidArea(agent, walker.Position() + walker.Forward(), kStepTolerance,
                                                 engine::kAllNavAreas);
    ReportProgress(glm::length(toGoal));
}

void NavMeshMovementComponent::ReportProgress(float distance) {
    const float arrival = _stopingDistance + kArrivalMargin;
    // With a stopping distance of 1, arrival is at 1.1 and progress is reported from 2 inwards:
    // about 0.18 at 2 and 1 at 1.1. With a stopping distance below 0.1, the range is empty and no
    // progress is reported.
    if (distance >= arrival && distance <= 2.0f * _stopingDistance) {
        _OnReachingToDestination(1.0f - (distance - arrival) / arrival);
    }
    if (distance > arrival) return;

    _navMeshAgentReference->stopped = true;
    _navMeshAgentReference->SetVelocity({});
    // Cleared before the listener runs, because the listener may call `MoveTo`, and clearing the
    // flag afterwards would cancel that new move.
    _isMoving = false;
    _OnReachedDestination();
}
