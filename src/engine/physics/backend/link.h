#pragma once

#include <memory>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/joint.h"

namespace engine::physics {

class Body;
class PhysicsWorld;

/// An enabled, unbroken joint as the simulation sees it.
class Link final : public Referable {
public:
    explicit Link(Joint& joint);
    ~Link() override;

    static void RefreshOn(const SceneObject& object);

    /// The joint or one of its bodies has changed.
    void Refresh();
    void TakeInChanges();
    /// Lets go of both bodies.
    void Untie();

    /// Whether it is in the solver, which takes at least one dynamic body.
    bool Holds() const { return constraint != nullptr; }
    /// Null when that is the world.
    Body* OtherThan(const Body& body) const { return &body == own ? connected : own; }
    void WakeBodies() const;

    void SetSubstep(float seconds);
    /// Breaks the joint, which destroys this link, if the step has strained it too far.
    void BreakIfOverloaded();

private:
    void Tie();
    bool CanHold() const;
    void MakeConstraint();

    Joint& joint;
    PhysicsWorld& world;
    Body* own = nullptr;
    Body* connected = nullptr;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
    bool changed = false;
};

}  // namespace engine::physics
