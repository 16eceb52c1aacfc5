/*
 * Drives an enemy in physics steps: it waits until it is spawned and a box query finds the player,
 * then moves from lane to lane. Detection latches, so the player is not searched for again.
 * ChooseLane has to run before Velocity, which uses the lane index that it sets.
 */
#include "modules/ai/strafing_enemy.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

void StrafingEnemy::OnCreate() {
    m_rb = Owner().Get<engine::RigidBody>();
    Init();
}

void StrafingEnemy::Init() {
    m_transform = GetTransform();
    m_obstacleLayerMask = engine::LayerMask::Of({engine::LayerNamed("Obstacle")});
    m_playerLayerMask = engine::LayerMask::Of({engine::LayerNamed("Player")});
}

void StrafingEnemy::OnPhysicsStep() {
    if (!m_isSpawned) return;
    const glm::vec3 position = m_transform->Position();
    if (!m_hasDetectedPlayer) {
        m_hasDetectedPlayer = Finds(m_playerLayerMask, position, m_playerCollisionCheckOffset,
                                    m_playerCollisionCheckHalfExtents);
    }
    if (!m_hasDetectedPlayer) return;

    ChooseLane();
    const glm::vec3 next = position + Velocity() * engine::time::Delta();
    if (m_rb) {
        m_rb->MovePosition(next);
    } else {
        m_transform->SetPosition(next);
    }
}

bool StrafingEnemy::Finds(engine::LayerMask layers, glm::vec3 from, glm::vec3 offset,
                          glm::vec3 halfExtents) const {
    const glm::vec3 back = -m_transform->Forward();
    const glm::vec3 side = engine::Normalized(glm::cross(back, engine::kUp));
    // Facing -z, `side` is world -x, so subtracting it makes a positive offset.x go toward +x.
    const glm::vec3 centre = from + back * offset.z - side * offset.x + engine::kUp * offset.y;
    return !engine::physics::OverlapBox(centre, halfExtents, m_transform->Rotation(), layers).empty();
}

bool StrafingEnemy::IsLaneFree(int lane) const {
    const glm::vec3 position = m_transform->Position();
    // The start has x 0, so the lane's x, passed in the offset, ends up as world x: lane 4 is
    // checked around x 2.
    return !Finds(m_obstacleLayerMask, {0.0f, position.y, position.z},
                  m_obstacleCollisionCheckOffset + engine::kRight * m_lanePositionsX[lane],
                  m_obstacleCollisionCheckHalfExtents);
}

void StrafingEnemy::ChooseLane() {
    if (m_targetLaneIndex < 0) {
        const auto gap = [x = m_transform->Position().x](float laneX) { return std::abs(laneX - x); };
        // At x 0.4 the gaps are 2.4, 1.4, 0.4, 0.6 and 1.6, which gives index 2; a tie goes to the
        // lower index.
        m_targetLaneIndex =
            int(std::ranges::min_element(m_lanePositionsX, {}, gap) - m_lanePositionsX.begin());
    }
    if (IsLaneFree(m_targetLaneIndex)) return;

    std::vector<int> free;
    for (int lane = 0; lane < std::ssize(m_lanePositionsX); ++lane) {
        if (IsLaneFree(lane)) free.push_back(lane);
    }
    // With every lane blocked it keeps the one it has.
    if (!free.empty()) m_targetLaneIndex = free[engine::random::Range(0, int(free.size()))];
}

glm::vec3 StrafingEnemy::Velocity() const {
    const glm::vec3 backwards = -m_transform->Forward() * m_speedBackwards;
    const float toLane = m_lanePositionsX[m_targetLaneIndex] - m_transform->Position().x;
    // A sideways step longer than twice m_epsilon could jump over this band and swing back; at 2
    // units a second, 0.02 s moves 0.04.
    if (std::abs(toLane) <= m_epsilon) return backwards;

    // The sign is negated because, facing -z, its right is world -x.
    const glm::vec3 sideways = m_transform->Right() * (-engine::Sign(toLane) * m_speedSideways);
    return m_stopBackwardsMovementOnCollisionAvoidance ? sideways : backwards + sideways;
}
