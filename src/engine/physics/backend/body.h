#pragma once

#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/backend/compound.h"
#include "engine/physics/internal/pose.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

namespace engine::physics {

class Link;
class PhysicsWorld;

/// A rigid body as the simulation sees it. Bullet's body sits at the centre of mass; `OriginPose` is where
/// that puts the object.
class Body final : public Referable, private TransformWatcher {
public:
    explicit Body(RigidBody& component);
    ~Body() override;

    static Body& Of(const RigidBody& component) { return *component.body; }
    /// Null for scenery.
    static Body* Of(const btCollisionObject& object) { return static_cast<Body*>(object.getUserPointer()); }
    /// The nearest enabled body on or above the transform.
    static Body* Above(const Transform& transform);

    void Enable();
    void Disable();
    bool IsEnabled() const { return enabled; }
    bool IsDynamic() const { return enabled && !kinematic; }
    Transform& GetTransform() const { return component.GetTransform(); }
    int Depth() const { return depth; }

    void Add(Shape& shape);
    void Remove(Shape& shape);
    Shape& SolidAt(int index) const { return solids.At(index); }
    /// Its shapes have moved within it, or its mass has changed.
    void Rearrange();
    /// It is about to turn kinematic or dynamic.
    void ChangeKind();
    /// A joint has come or gone.
    void Regroup();

    // The world has these take in the changes, in this order, with shapes after the first and links after
    // the second.
    void TakeInPose();
    void TakeInArrangement();
    void TakeInAssembly();
    void EnterSolver();

    btTransform OriginPose() const;
    /// From the origin to the centre of mass, in the body's axes.
    const btVector3& Centre() const { return centre; }
    const Pose& GetPose() const { return pose; }
    void Move(const Pose& target);
    /// Acts throughout the next step.
    void Push(const btVector3& addedForce, const btVector3& addedTorque);

    void BeginStep();
    /// Its drag, grip, forces and gravity, for the next substep, and what Bullet's substep would first do to
    /// it.
    void PrepareSubstep(float seconds);
    /// Clears its forces, and what it touched.
    void EndSubstep();
    /// Puts its transform and shapes where the step has left it.
    void EndStep();
    /// For one step, a kinematic body has the velocity of its `Move`.
    void BeginKinematicStep(float seconds);
    void EndKinematicStep();

    /// Whether it has been awake at any time in the current step.
    bool IsMoving() const { return moving; }
    void NoteGroundContact() { grounded = true; }
    /// Of any other contact: the way in which it pushes this body.
    void NoteSideContact(const btVector3& outward) { sideContacts.push_back(outward); }
    /// At the start of the current step.
    btVector3 EarlierVelocityAt(const btVector3& point) const;
    /// What the last step did to its pose; nothing if it left the transform alone.
    const std::optional<Pose>& LastMotion() const { return lastMotion; }

    RigidBody& component;
    btRigidBody rigid;
    std::vector<Link*> links;  ///< Those that end at it, on either side.

private:
    void OnMoved(Transform& changed) override;
    void OnReparented(Transform& changed) override;

    void MarkChanged();
    void LeaveSolver();
    void RefreshLinks();
    void Place(const Pose& newPose);
    void Wake();
    void MoveAssembly(const Pose& target);
    /// Brings its transform and its shapes to its pose.
    void Publish();
    /// Its drag, grip, forces and gravity.
    void ApplyOwnMotion(float seconds);
    void ApplyGrip(float seconds);
    /// Whether something in front pushes it back against this nose.
    bool IsHeldBack(const btVector3& forward) const;
    /// Itself, and every body that a chain of holding links leads to.
    std::vector<Body*> Reach();

    PhysicsWorld& world;
    const int serial;
    std::vector<Shape*> shapes;
    Compound solids;
    btVector3 centre{0.0f, 0.0f, 0.0f};
    int depth = 0;
    bool enabled = false;
    bool kinematic = false;  ///< The component's, kept here as every move of the transform asks.

    Pose pose;
    Pose stepStart;  ///< The pose after the last step, shifted by every teleport since.
    std::optional<Pose> lastMotion;
    btVector3 force{0.0f, 0.0f, 0.0f};
    btVector3 torque{0.0f, 0.0f, 0.0f};
    btVector3 earlierVelocity{0.0f, 0.0f, 0.0f};
    btVector3 earlierSpin{0.0f, 0.0f, 0.0f};
    bool moving = false;
    bool grounded = false;
    std::vector<btVector3> sideContacts;  ///< In the last substep.
    bool dragged = false;                 ///< The simulation has moved a transform above it.

    struct Changes {
        bool any = false;
        bool pose = false;
        bool arrangement = false;
        bool assembly = false;
    };
    Changes changes;
};

}  // namespace engine::physics
