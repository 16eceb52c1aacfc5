#pragma once

#include <memory>
#include <optional>

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace engine {

namespace physics {
class Body;
}

enum class ForceMode {
    Force,           ///< Acts throughout the next physics step.
    Acceleration,    ///< Likewise, whatever the mass.
    Impulse,         ///< Acts at once.
    VelocityChange,  ///< Likewise, whatever the mass.
};

/// Makes one solid of the colliders on its object and below it, down to the next body. A dynamic body is
/// moved by the simulation, whatever its parent does there; a kinematic one follows its transform and pushes
/// without being pushed. Setting the transform of either, or of anything above it, puts the body there and
/// keeps its velocity.
///
/// Vectors are in world space. A value that is not finite is refused with an error.
class RigidBody final : public Component {
public:
    RigidBody();
    ~RigidBody() override;

    float drag = 0.0f;              ///< Per second. A steady acceleration ends at that over this.
    float angularDrag = 0.05f;      ///< Per second.
    float maxAngularSpeed = 25.0f;  ///< Radians a second.
    /// Per second: drag along the body's right axis, while it or a body jointed to it stands on the ground
    /// and nothing in front holds it back. It lets a vehicle on frictionless wheels hold a bend, and still
    /// slide along the face of an obstacle that it is steered away from.
    float sidewaysGrip = 0.0f;
    /// Divides the physics step finely enough for this body, and wheels of half a unit's radius jointed to
    /// it, to pass through nothing at up to 170 units a second. Every body pays for that: it is for the
    /// vehicle.
    bool continuous = false;

    float Mass() const { return mass; }
    /// Must be positive.
    void SetMass(float newMass);
    bool UsesGravity() const { return usesGravity; }
    void SetUsesGravity(bool on);
    bool IsKinematic() const { return kinematic; }
    /// A change leaves the body at rest.
    void SetKinematic(bool on);

    /// In the object's own space. Unless it has been set, it is the middle of the solid colliders.
    glm::vec3 CentreOfMass() const;
    void SetCentreOfMass(glm::vec3 local);
    glm::vec3 WorldCentreOfMass() const;

    /// Of the centre of mass. A kinematic body ignores the setters, and all forces.
    glm::vec3 Velocity() const;
    void SetVelocity(glm::vec3 velocity);
    /// Radians a second about each axis.
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(glm::vec3 velocity);

    /// The simulated pose: the transform's, except in late hooks, where that is the pose to be drawn.
    glm::vec3 Position() const;
    glm::quat Rotation() const;
    /// Unlike setting the transform, these count as motion of the next physics step. A dynamic body takes
    /// the bodies jointed to it along and is drawn on its way; a kinematic one strikes what it meets.
    void MovePosition(glm::vec3 position);
    void MoveRotation(glm::quat rotation);

    void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPoint(glm::vec3 force, glm::vec3 point, ForceMode mode = ForceMode::Force);

    /// A body that has lain still for a while is left out of the simulation until something disturbs it.
    bool IsAsleep() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics::Body;

    /// The simulation's side of this body, with every change to the scene taken in.
    physics::Body& Current() const;

    float mass = 1.0f;
    bool usesGravity = true;
    bool kinematic = false;
    std::optional<glm::vec3> centreOfMass;
    std::unique_ptr<physics::Body> body;
};

}  // namespace engine
