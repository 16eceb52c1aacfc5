#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <span>

#include <btBulletDynamicsCommon.h>

#include "engine/scene/layers.h"

namespace engine::physics {

/// Bullet's dynamics world, but for how it hands each island its joints: Bullet's own way searches the whole
/// list of joints for every island, which grows with the square of a crowd of ragdolls. The joints are sorted
/// by island as Bullet sorts them, and the islands are batched and solved as Bullet does, so the results are
/// the same. Nor does it walk every body in passes that the physics world makes in its own.
class IslandWorld final : public btDiscreteDynamicsWorld {
public:
    IslandWorld(btDispatcher& dispatcher, btBroadphaseInterface& broadPhase, btConstraintSolver& solver,
                btCollisionConfiguration& configuration);
    ~IslandWorld() override;
    IslandWorld(const IslandWorld&) = delete;
    IslandWorld& operator=(const IslandWorld&) = delete;

    void solveConstraints(btContactSolverInfo& solverInfo) override;
    /// One step, as `stepSimulation` takes it when asked for no substeps of its own, but without its passes
    /// over every body: this world holds no kinematic body and no motion state, and the caller applies each
    /// body's gravity, damping and predicted pose before the step and clears its forces after it, in passes
    /// of its own.
    void StepOnce(float seconds);

private:
    void predictUnconstraintMotion(btScalar /*seconds*/) override {}

    class Batches;
    std::unique_ptr<Batches> batches;
};

/// Bullet's world, and the rules of what collides in it. An object's user pointer is its `Body`, if it has
/// one, and objects with the same user index pass through each other. A contact point's two indices are those
/// of its shapes in their bodies.
///
/// Scenery and kinematic bodies are known only to the broad phase, so that no loop of a step visits them.
class Solver {
public:
    Solver();

    /// The object counts as dynamic or fixed by its flags, which must not change until it is removed.
    void Add(btCollisionObject& object, LayerMask layers);
    void Remove(btCollisionObject& object);
    void MoveFixed(btCollisionObject& object, const btTransform& pose);

    void Add(btTypedConstraint& constraint) { world.addConstraint(&constraint); }
    void Remove(btTypedConstraint& constraint) { world.removeConstraint(&constraint); }

    /// Each awake dynamic body must have been given its gravity before, each its damping and predicted pose,
    /// and each have its forces cleared after.
    void Advance(float seconds);
    std::span<btPersistentManifold* const> Manifolds();
    /// Wall time that `Advance` has taken so far.
    std::chrono::nanoseconds TimeSpent() const { return timeSpent; }

    bool LayersCollide(int first, int second) const { return !ignoredLayers[first].Contains(second); }
    /// The layers that `layer` collides with.
    LayerMask LayersMeeting(int layer) const { return ~ignoredLayers[layer]; }
    /// Objects that have been added keep the old rule until they are added again.
    void SetLayersCollide(int first, int second, bool collide);

private:
    struct PairFilter final : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;
    };

    static btDefaultCollisionConstructionInfo PoolSizes();
    LayerMask PartnersOf(LayerMask layers) const;
    void WakeAround(const btCollisionObject& object);

    std::array<LayerMask, kLayerCount> ignoredLayers{};
    std::chrono::nanoseconds timeSpent{};

    PairFilter filter;
    btDefaultCollisionConfiguration configuration{PoolSizes()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadPhase;
    btSequentialImpulseConstraintSolver constraintSolver;
    IslandWorld world{dispatcher, broadPhase, constraintSolver, configuration};
};

}  // namespace engine::physics
