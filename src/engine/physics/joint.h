#pragma once

#include <limits>
#include <memory>
#include <optional>

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace engine {

class RigidBody;

namespace physics {
class Link;
}

/// Pulls an axis of a joint back to its rest.
struct Spring {
    float stiffness = 0.0f;  ///< Force for each unit, or torque for each radian.
    float damping = 0.0f;    ///< The same, for each unit or radian a second.

    /// The spring that gives way by `sag` under the force `load`. With a `dampingRatio` of 1 it brings `mass`
    /// to rest without a swing.
    static Spring Carrying(float load, float sag, float mass, float dampingRatio = 0.7f) {
        const float stiffness = load / sag;
        return {stiffness, 2.0f * dampingRatio * std::sqrt(stiffness * mass)};
    }
};

/// How far a joint gives along or about one axis, in units or degrees from its rest. The default is locked.
struct JointAxis {
    float min = 0.0f;
    float max = 0.0f;
    Spring spring;

    static constexpr JointAxis Free(Spring spring = {}) {
        return {-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(), spring};
    }
};

/// The freedom of a joint, in the axes that its object had when it was connected. A turn about y must stay
/// well within 90 degrees either way, so give a hinge x or z.
///
///     {.alongY = {-0.1f, 0.3f, Spring::Carrying(load, 0.12f, mass)}}    a wheel's suspension
///     {.aboutX = {0.0f, 120.0f}}                                         a knee
struct JointMotion {
    JointAxis alongX, alongY, alongZ;
    JointAxis aboutX, aboutY, aboutZ;
};

/// Ties the body on its object to another body, or to the world while none has been given. It sits at its
/// object's origin, is at rest as the two stand when it is created or connected, and is idle while neither is
/// dynamic. Bodies that are tied together, directly or through others, pass through one another.
class Joint final : public Component {
public:
    Joint();
    ~Joint() override;

    void SetConnectedBody(Ref<RigidBody> body);

    const JointMotion& Motion() const { return motion; }
    void SetMotion(const JointMotion& newMotion);

    /// Where the joint is held, in the connected body's space. Unless it has been set, that is where the
    /// joint is at rest.
    glm::vec3 ConnectedAnchor() const;
    void SetConnectedAnchor(glm::vec3 local);

    /// The force, or torque, at which the joint lets go for good. At 0 it does so at once.
    void SetBreakForce(float force);
    bool IsBroken() const { return broken; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics::Link;

    void RememberRest();
    void Relink();
    void Break();

    Ref<RigidBody> connectedBody;
    JointMotion motion;
    std::optional<glm::vec3> connectedAnchor;
    float breakForce = std::numeric_limits<float>::infinity();
    bool broken = false;

    glm::mat4 restMatrix{1.0f};  ///< From this object's space to the connected body's, at rest.
    glm::quat restRotation;
    std::unique_ptr<physics::Link> link;  ///< Only while enabled and whole.
};

}  // namespace engine
