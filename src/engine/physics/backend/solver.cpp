/*
 * Sets up and steps Bullet's world, and decides which objects collide and with what friction and
 * bounce. Dynamic bodies join the world, while fixed and kinematic ones get only a broad phase
 * proxy, so their bounds and island tags are kept by hand here. In a step, PairFilter admits pairs
 * of objects, ChildrenCollide pairs of child shapes, and CompleteContact fills in each new contact
 * point. IslandWorld then sorts the joints by island and has Batches pass islands to the
 * constraint solver in groups.
 */
#include "engine/physics/backend/solver.h"

#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

#include "engine/physics/backend/bullet_maths.h"
#include "engine/physics/backend/physics_world.h"
#include "engine/physics/backend/shape.h"

namespace engine::physics {
namespace {

constexpr int kIterations = 20;
/// Of contact manifolds, and of the pairs that make them. The busiest race holds some 400 at once, and 220
/// falling ragdolls 660; past the pool, Bullet takes them from the heap. Its own 4,096 took 4.4 MB.
constexpr int kPooled = 1024;
/// Slower impacts do not bounce, or nothing would come to rest.
constexpr float kLeastBounceSpeed = 1.0f;
/// The broad phase stretches a moving object's bounds this share of its size ahead, so that a falling or
/// tumbling body need not be refiled in every substep.
constexpr float kBoundsPrediction = 0.5f;

btCollisionObject& ObjectOf(const btBroadphaseProxy& proxy) {
    return *static_cast<btCollisionObject*>(proxy.m_clientObject);
}

// A child of a compound names its own shape. Where the side's collision shape names none, the
// object's root shape must, as the result is not tested for null.
const Shape& ShapeOf(const btCollisionObjectWrapper& side) {
    const Shape* shape = Shape::Of(*side.getCollisionShape());
    return shape ? *shape : *Shape::Of(*side.getCollisionObject()->getCollisionShape());
}

bool CompleteContact(btManifoldPoint& point, const btCollisionObjectWrapper* firstSide, int /*firstPart*/,
                     int /*firstIndex*/, const btCollisionObjectWrapper* secondSide, int secondPart,
                     int secondIndex) {
    // A mesh is always the second side. Left alone, the edges between its triangles would trip a wheel.
    btAdjustInternalEdgeContacts(point, secondSide, firstSide, secondPart, secondIndex);

    const Shape& first = ShapeOf(*firstSide);
    const Shape& second = ShapeOf(*secondSide);
    // Replaces what Bullet combined from the two objects, as friction belongs to colliders here.
    // The geometric mean of 0.25 and 1 is 0.5, and a frictionless side makes the whole contact
    // frictionless.
    point.m_combinedFriction = std::sqrt(std::max(0.0f, first.collider.friction * second.collider.friction));
    // The bouncier side decides, and a negative bounce counts as none.
    point.m_combinedRestitution = std::max({0.0f, first.collider.bounce, second.collider.bounce});
    point.m_index0 = first.indexInBody;
    point.m_index1 = second.indexInBody;
    return true;
}

/// The colliders of one compound may be on different layers.
bool ChildrenCollide(const btCollisionShape* firstChild, const btCollisionShape* secondChild) {
    const Shape* first = Shape::Of(*firstChild);
    const Shape* second = Shape::Of(*secondChild);
    // A child that names no shape is let through, since there is no layer to judge it by.
    return !first || !second || Use<PhysicsWorld>().solver.LayersCollide(first->Layer(), second->Layer());
}

struct Waker final : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        // Without being forced, activate() does nothing to static and kinematic objects, so it may
        // be called on whatever the bounds test finds.
        ObjectOf(*proxy).activate();
        return true;
    }
};

/// The island that Bullet files a joint under.
int IslandOf(const btTypedConstraint& joint) {
    const int first = joint.getRigidBodyA().getIslandTag();
    // Fixed objects carry the tag -1, so a joint between scenery and a body in island 4 belongs to
    // island 4 whichever side the body is on.
    return first >= 0 ? first : joint.getRigidBodyB().getIslandTag();
}

// Three overloads, because sorting compares two joints while std::equal_range compares a joint
// with an island number, in both orders.
struct ByIsland {
    bool operator()(const btTypedConstraint* one, const btTypedConstraint* other) const {
        return IslandOf(*one) < IslandOf(*other);
    }
    bool operator()(const btTypedConstraint* joint, int island) const { return IslandOf(*joint) < island; }
    bool operator()(int island, const btTypedConstraint* joint) const { return island < IslandOf(*joint); }
};

}  // namespace

/// Gathers awake islands, with their joints, until a batch is large enough to be worth a solve.
class IslandWorld::Batches final : public btSimulationIslandManager::IslandCallback {
public:
    Batches(btConstraintSolver& solver, btDispatcher& dispatcher) : solver(solver), dispatcher(dispatcher) {}

    // Must come before the islands of each step: `info` is dereferenced from then on, and the
    // sorted list is only borrowed.
    void Begin(btContactSolverInfo& stepInfo, btTypedConstraint** sortedJoints, int sortedCount,
               btIDebugDraw* drawer) {
        info = &stepInfo;
        joints = sortedJoints;
        jointCount = sortedCount;
        debugDrawer = drawer;
    }

    void processIsland(btCollisionObject** islandBodies, int bodyCount,
                       btPersistentManifold** islandManifolds, int manifoldCount, int island) override {
        if (island < 0) {
            // Islands are not split: everything comes at once.
            return Solve(islandBodies, bodyCount, islandManifolds, manifoldCount, joints, jointCount);
        }
        // Needs the joints sorted by the same ByIsland, and finds an island's run in logarithmic
        // time. Joints of sleeping islands stay in the list unused, because Bullet makes no call
        // for those islands.
        const auto [first, last] = std::equal_range(joints, joints + jointCount, island, ByIsland{});
        const auto islandJoints = static_cast<int>(last - first);
        if (info->m_minimumSolverBatchSize <= 1) {
            return Solve(islandBodies, bodyCount, islandManifolds, manifoldCount, first, islandJoints);
        }
        // Bullet refills its own array of bodies for the next island, so a batch has to copy the
        // pointers.
        for (int index = 0; index < bodyCount; ++index) bodies.push_back(islandBodies[index]);
        for (int index = 0; index < manifoldCount; ++index) manifolds.push_back(islandManifolds[index]);
        for (auto* joint = first; joint != last; ++joint) batchJoints.push_back(*joint);
        // Bodies do not count towards the size. With a minimum of 128, an island with 60 joints
        // and manifolds waits; one with 70 more brings the batch to 130, and both are solved
        // together.
        if (batchJoints.size() + manifolds.size() > info->m_minimumSolverBatchSize) SolveBatch();
    }

    /// Also for what is left at the end.
    void SolveBatch() {
        // Any of the arrays may be empty, and then has no first element to point to.
        Solve(bodies.size() > 0 ? &bodies[0] : nullptr, bodies.size(),
              manifolds.size() > 0 ? &manifolds[0] : nullptr, manifolds.size(),
              batchJoints.size() > 0 ? &batchJoints[0] : nullptr, batchJoints.size());
        // Resizing to nothing keeps the memory, so later batches seldom allocate.
        bodies.resize(0);
        manifolds.resize(0);
        batchJoints.resize(0);
    }

private:
    void Solve(btCollisionObject** someBodies, int bodyCount, btPersistentManifold** someManifolds,
               int manifoldCount, btTypedConstraint** someJoints, int someJointCount) {
        solver.solveGroup(someBodies, bodyCount, someManifolds, manifoldCount, someJoints, someJointCount,
                          *info, debugDrawer, &dispatcher);
    }

    btConstraintSolver& solver;
    btDispatcher& dispatcher;
    btContactSolverInfo* info = nullptr;
    btIDebugDraw* debugDrawer = nullptr;
    btTypedConstraint** joints = nullptr;  ///< Sorted by island.
    int jointCount = 0;
    btAlignedObjectArray<btCollisionObject*> bodies;
    btAlignedObjectArray<btPersistentManifold*> manifolds;
    btAlignedObjectArray<btTypedConstraint*> batchJoints;
};

IslandWorld::IslandWorld(btDispatcher& dispatcher, btBroadphaseInterface& broadPhase,
                         btConstraintSolver& solver, btCollisionConfiguration& configuration)
    : btDiscreteDynamicsWorld(&dispatcher, &broadPhase, &solver, &configuration),
      batches(std::make_unique<Batches>(solver, dispatcher)) {}

// Defined here because the unique_ptr can delete Batches only where that class is complete.
IslandWorld::~IslandWorld() = default;

void IslandWorld::solveConstraints(btContactSolverInfo& solverInfo) {
    BT_PROFILE("solveConstraints");
    m_sortedConstraints.copyFromArray(m_constraints);
    // The island tags that this sorts by were given to the bodies earlier in the same step.
    // Sorting a copy leaves the world's own list in its order.
    m_sortedConstraints.quickSort(ByIsland{});
    batches->Begin(solverInfo, m_sortedConstraints.size() > 0 ? &m_sortedConstraints[0] : nullptr,
                   m_sortedConstraints.size(), getDebugDrawer());
    m_constraintSolver->prepareSolve(getNumCollisionObjects(), getDispatcher()->getNumManifolds());
    m_islandManager->buildAndProcessIslands(getDispatcher(), this, batches.get());
    // The last islands may not have filled a batch, and would go unsolved in this step without
    // this call.
    batches->SolveBatch();
    m_constraintSolver->allSolved(solverInfo, m_debugDrawer);
}

void IslandWorld::StepOnce(float seconds) {
    if (!btFuzzyZero(seconds)) internalSingleStepSimulation(seconds);
}

// Static, as it runs while the members are still being initialised, to construct `configuration`.
btDefaultCollisionConstructionInfo Solver::PoolSizes() {
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = kPooled;
    sizes.m_defaultMaxCollisionAlgorithmPoolSize = kPooled;
    return sizes;
}

Solver::Solver() {
    // These three callbacks are globals of Bullet, so they serve every world in the process.
    gContactAddedCallback = CompleteContact;
    gCompoundChildShapePairCallback = ChildrenCollide;
    gCompoundCompoundChildShapePairCallback = ChildrenCollide;
    // This takes the place of Bullet's test of groups and masks, which is why PairFilter makes
    // that test itself. Only the pointer is kept, so the filter must live as long as the pair
    // cache uses it.
    world.getPairCache()->setOverlapFilterCallback(&filter);
    broadPhase.setVelocityPrediction(kBoundsPrediction);
    world.setForceUpdateAllAabbs(false);
    // Bullet gives the world's gravity to each dynamic body that is added, so zero leaves each
    // body's gravity to the caller.
    world.setGravity(kZero);
    world.getSolverInfo().m_numIterations = kIterations;
    world.getSolverInfo().m_restitutionVelocityThreshold = kLeastBounceSpeed;
}

bool Solver::PairFilter::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    const btCollisionObject& one = ObjectOf(*first);
    const btCollisionObject& other = ObjectOf(*second);
    // An object with several layers passes if any of them meets the other's; ChildrenCollide then
    // sorts out the children. Bullet starts objects at user index -1, so two that were never given
    // an index also pass through each other.
    return (first->m_collisionFilterGroup & second->m_collisionFilterMask) != 0 &&
           !(one.isStaticOrKinematicObject() && other.isStaticOrKinematicObject()) &&
           one.getUserIndex() != other.getUserIndex();
}

void Solver::Add(btCollisionObject& object, LayerMask layers) {
    const auto group = static_cast<int>(layers.bits);
    // Worked out once, at this moment, which is why a later change of the rules does not reach the
    // object.
    const auto mask = static_cast<int>(PartnersOf(layers).bits);
    // Bullet calls CompleteContact only for contacts where at least one object has this flag.
    object.setCollisionFlags(object.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    if (!object.isStaticOrKinematicObject()) {
        return world.addRigidBody(btRigidBody::upcast(&object), group, mask);
    }

    btVector3 min, max;
    const btCollisionShape& shape = *object.getCollisionShape();
    shape.getAabb(object.getWorldTransform(), min, max);
    // Bullet's island pass goes through the world's own list, which lacks this object, so nothing
    // else would set its tag. IslandOf relies on the -1.
    object.setIslandTag(-1);
    object.setCompanionId(-1);
    object.setBroadphaseHandle(
        broadPhase.createProxy(min, max, shape.getShapeType(), &object, group, mask, &dispatcher));
    // New scenery may push into bodies that are asleep. It has to follow the proxy, whose bounds
    // it reads.
    WakeAround(object);
}

void Solver::Remove(btCollisionObject& object) {
    // Comes first, while the proxy still has its bounds. Otherwise a body asleep on the object
    // would be left hanging in the air.
    WakeAround(object);
    if (!object.isStaticOrKinematicObject()) return world.removeRigidBody(btRigidBody::upcast(&object));
    broadPhase.destroyProxy(object.getBroadphaseHandle(), &dispatcher);
    object.setBroadphaseHandle(nullptr);
}

void Solver::MoveFixed(btCollisionObject& object, const btTransform& pose) {
    object.setWorldTransform(pose);
    // An object that has not been added still takes the pose, from which Add later works out its
    // bounds.
    if (!object.getBroadphaseHandle()) return;
    // Wakes whatever rested against the old place; the second call wakes whatever is at the new
    // one.
    WakeAround(object);
    world.updateSingleAabb(&object);
    WakeAround(object);
}

// The object must have a proxy. Bounds are compared, not shapes, so near neighbours wake as well.
void Solver::WakeAround(const btCollisionObject& object) {
    Waker waker;
    const btBroadphaseProxy& proxy = *object.getBroadphaseHandle();
    broadPhase.aabbTest(proxy.m_aabbMin, proxy.m_aabbMax, waker);
}

void Solver::Advance(float seconds) {
    const auto start = std::chrono::steady_clock::now();
    world.StepOnce(seconds);
    timeSpent += std::chrono::steady_clock::now() - start;
}

// The span looks into the dispatcher's own array, so it must not be kept across a step or the
// removal of an object.
std::span<btPersistentManifold* const> Solver::Manifolds() {
    return {dispatcher.getInternalManifoldPointer(), static_cast<std::size_t>(dispatcher.getNumManifolds())};
}

void Solver::SetLayersCollide(int first, int second, bool collide) {
    // Written both ways, since PairFilter tests only one direction. Parting layers 2 and 5 adds 5
    // to the ignored layers of 2, and 2 to those of 5.
    for (const auto& [layer, partner] : {std::pair(first, second), std::pair(second, first)}) {
        LayerMask& ignored = ignoredLayers.at(layer);
        ignored = collide ? ignored & ~LayerMask::Of({partner}) : ignored | LayerMask::Of({partner});
    }
}

LayerMask Solver::PartnersOf(LayerMask layers) const {
    LayerMask partners;
    for (int layer = 0; layer < kLayerCount; ++layer) {
        // A union: if layer 1 ignores layer 3 but layer 2 does not, an object on both still has 3
        // among its partners.
        if (layers.Contains(layer)) partners = partners | ~ignoredLayers[layer];
    }
    return partners;
}

}  // namespace engine::physics
