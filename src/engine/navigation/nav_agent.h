#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace engine {

/// Walks its object over the navigation mesh to a destination, around other agents, after the frame hooks.
/// The object's origin is its feet, and is put on the mesh when it is within 2 units of it. While disabled
/// it costs nothing and leaves the transform alone; disabling drops its destination and velocity.
class NavAgent final : public Component {
public:
    float speed = 3.5f;           ///< Top speed, in units a second.
    float acceleration = 50.0f;   ///< Units a second squared.
    float angularSpeed = 360.0f;  ///< Degrees a second.
    float radius = 0.4f;          ///< The room it keeps from others. It slows within twice this of its goal.
    bool turnsItself = true;      ///< Whether it turns its object to face the way it walks.
    bool stopped = false;         ///< While set it brakes and stands, but keeps its destination.

    /// False while disabled, or too far from the mesh.
    bool IsOnMesh();

    /// Heads for the point of the mesh nearest to `point`, as far as a way leads. It is cheap enough to call
    /// in every frame. Returns false, and changes nothing, when the agent is not on the mesh.
    bool SetDestination(glm::vec3 point);
    /// Where it was last sent; its own position when it has not been sent anywhere.
    glm::vec3 Destination() const;

    glm::vec3 Velocity() const { return velocity; }
    void SetVelocity(glm::vec3 newVelocity);

    /// Jumps to `point` and stands there without a destination. Returns whether that is on the mesh.
    bool Warp(glm::vec3 point);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavCrowd;

    void Halt();

    std::optional<glm::vec3> destination;
    glm::vec3 velocity;
    int slot = -1;                      ///< Its place in the crowd, while it is on the mesh.
    bool routeIsCurrent = false;        ///< Whether the crowd has been told of the destination.
    std::optional<glm::vec3> lastSeen;  ///< Where the crowd left it; anywhere else, it has been moved.
};

}  // namespace engine
