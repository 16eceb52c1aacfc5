#pragma once

#include <array>

#include "modules/ai/base_ai.h"

namespace engine {
class RigidBody;
}

/// Backs away for good once something on the "Player" layer has come near, and changes lane to avoid what is
/// on the "Obstacle" layer. It must face -z.
class StrafingEnemy : public BaseAI {
public:
    /// The world x of each lane.
    static constexpr std::array m_lanePositionsX{-2.0f, -1.0f, 0.0f, 1.0f, 2.0f};

    float m_speedBackwards = 10.0f;
    float m_speedSideways = 2.0f;
    float m_epsilon = 0.05f;  ///< This near its lane, it is in it.
    // The offsets are to its left, upward and behind it.
    glm::vec3 m_obstacleCollisionCheckOffset{0.0f, 0.55f, 3.0f};
    glm::vec3 m_obstacleCollisionCheckHalfExtents{0.45f, 0.5f, 2.5f};
    glm::vec3 m_playerCollisionCheckOffset{0.0f, 5.0f, -5.0f};
    glm::vec3 m_playerCollisionCheckHalfExtents{5.0f, 5.0f, 5.0f};
    bool m_stopBackwardsMovementOnCollisionAvoidance = false;

protected:
    void OnCreate() override;
    void OnSpawned() override { m_isSpawned = true; }
    void OnPhysicsStep() override;

private:
    void Init();
    bool Finds(engine::LayerMask layers, glm::vec3 from, glm::vec3 offset, glm::vec3 halfExtents) const;
    bool IsLaneFree(int lane) const;
    void ChooseLane();
    glm::vec3 Velocity() const;

    engine::Ref<engine::Transform> m_transform;
    engine::Ref<engine::RigidBody> m_rb;
    bool m_isSpawned = false;
    bool m_hasDetectedPlayer = false;
    engine::LayerMask m_obstacleLayerMask;
    engine::LayerMask m_playerLayerMask;
    int m_targetLaneIndex = -1;
};
