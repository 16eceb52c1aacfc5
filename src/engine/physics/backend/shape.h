#pragma once

#include <cstdint>

#include "engine/physics/backend/solid.h"
#include "engine/scene/transform.h"

namespace engine::physics {

class Body;
class PhysicsWorld;

/// An enabled collider as the simulation sees it. It notes changes to the scene as they happen, and takes
/// them in when the world asks.
class Shape final : public Referable, private TransformWatcher {
public:
    explicit Shape(Collider& collider);
    ~Shape() override;

    /// Has the colliders on and below the object look for their body again.
    static void RehomeBelow(const SceneObject& object);
    /// The shape behind one of Bullet's; null for a compound or a single triangle.
    static Shape* Of(const btCollisionShape& shape) { return static_cast<Shape*>(shape.getUserPointer()); }

    /// Its geometry has changed.
    void Reshape();
    /// Its body, its layer or its being a trigger may have changed.
    void Rehome();
    void TakeInChanges();
    /// Goes where the simulation has taken its body.
    void Follow(const btTransform& bodyPose);
    /// Lets go of its body, or its place among the scenery.
    void Leave();
    /// Forgets that it has moved, once the step's contacts are known.
    void Settle();

    Collider& collider;
    const std::uint64_t serial;  ///< Rises in the order of enabling.

    Body* GetBody() const { return body; }
    Solid& GetSolid() const { return *solid; }
    bool IsTrigger() const { return trigger; }
    int Layer() const { return layer; }
    const btTransform& WorldPose() const { return pose; }
    /// From its body's origin.
    const btTransform& Offset() const { return offset; }
    /// Whether it has moved or changed since contacts were last looked for.
    bool IsStirred() const { return stirred; }
    /// How far the simulation has moved it in this step.
    const btVector3& Travel() const { return travel; }
    /// Around its pose and its travel.
    const btDbvtVolume& SweptBounds() const { return sweptBounds; }
    /// False for a mesh collider without triangles, which takes no part in anything.
    bool IsPlaced() const { return leaf != nullptr; }
    /// Whether `GetBody` is up to date.
    bool IsAtHome() const { return IsPlaced() && !changes.home; }
    Bounds WorldBounds() const;

    int indexInBody = 0;

private:
    void OnMoved(Transform& changed) override;
    void OnReparented(Transform& changed) override;
    void OnRelayered(Transform& changed) override;

    void MarkChanged();
    void Join();
    void Place(const btTransform& newPose, const btVector3& newTravel);
    bool IsScenery() const { return !body && !trigger; }

    PhysicsWorld& world;
    std::unique_ptr<Solid> solid;
    Body* body = nullptr;
    std::unique_ptr<btCollisionObject> scenery;
    btDbvtNode* leaf = nullptr;

    btTransform pose = btTransform::getIdentity();
    btTransform offset = btTransform::getIdentity();
    btVector3 travel{0.0f, 0.0f, 0.0f};
    btDbvtVolume sweptBounds;
    glm::vec3 scale;
    int layer = 0;
    bool trigger = false;
    bool stirred = false;
    bool relayered = false;  ///< Its object has been given another layer since it joined.

    struct Changes {
        bool any = false;
        bool geometry = false;
        bool home = false;
        bool offset = false;
    };
    Changes changes;
};

}  // namespace engine::physics
