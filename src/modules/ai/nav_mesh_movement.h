#pragma once

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "modules/lifecycle/game_behaviour.h"

namespace engine {
class NavAgent;
}

namespace NavMeshAgentMethodExtension {

/// Sends the agent to the point of the navigation mesh nearest to `position`, and returns that point. If
/// there is none within `tolerance`, or the agent is disabled, it only returns the agent's own position.
glm::vec3 MoveOnValidArea(engine::NavAgent& agent, glm::vec3 position, float tolerance, int areaMask);
glm::vec3 MoveOnValidArea(engine::NavAgent& agent, const engine::Transform& target, float tolerance,
                          int areaMask);

}  // namespace NavMeshAgentMethodExtension

/// Keeps an agent walking straight ahead, and steers it by turning it toward its goal.
class NavMeshMovementComponent : public GameBehaviour {
public:
    engine::Ref<engine::NavAgent> _navMeshAgentReference;
    bool _updateRotationThroughNavMesh = false;  ///< Leaves the turning to the agent.
    float _stopingDistance = 0.0f;

    engine::Ref<engine::NavAgent> NavMeshAgentReference() const { return _navMeshAgentReference; }

    /// From now on the goal is `target`, even after an order to go to a position.
    void MoveTo(engine::Transform& target, engine::Listener<float> onReaching = {},
                engine::Listener<> onReached = {});
    /// Ignored while the agent is disabled. Within twice the stopping distance, `onReaching` hears every
    /// frame a number that rises to 1.
    void MoveTo(glm::vec3 position, engine::Listener<float> onReaching = {},
                engine::Listener<> onReached = {});
    void SetRotationStatus(bool rotating) { _isRotating = rotating; }
    /// The agent still walks to its last destination, at most a unit ahead.
    void Stop() { _isMoving = false; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void ReportProgress(float distance);

    bool _isMoving = false;
    bool _isRotating = true;
    engine::Ref<engine::Transform> _target;
    glm::vec3 _targetPosition;
    engine::Listener<> _OnReachedDestination;
    engine::Listener<float> _OnReachingToDestination;
};
