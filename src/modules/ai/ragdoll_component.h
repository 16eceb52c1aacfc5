#pragma once

#include "engine/scene/component.h"

namespace engine {
class RigidBody;
}

/// Switches the limbs of a figure between following their transforms and falling freely.
class RagdollComponent : public engine::Component {
public:
    engine::Ref<engine::Transform> _ragdollParentBindHip;
    bool _defaultStatOfRagdoll = false;
    engine::Refs<engine::RigidBody> _ragdollRigidbodies;  ///< The hip first.
    engine::Refs<engine::Collider> _ragdollColliders;

    engine::Transform& Hip() const;
    engine::Ref<engine::Transform> RagdollParentBindHip() const { return _ragdollParentBindHip; }

    void RagdollStatus(bool on);
    void ResetVelocity();

protected:
    void OnCreate() override { RagdollStatus(_defaultStatOfRagdoll); }
};
