#include "engine/physics/backend/physics_world.h"

#include "engine/core/time.h"
#include "engine/physics/backend/body.h"
#include "engine/physics/backend/link.h"
#include "engine/physics/backend/shape.h"

namespace engine::physics {
namespace {

/// Longer substeps would be too coarse for a vehicle's springs.
constexpr float kLongestSubstep = 0.0101f;
/// How far a continuous body may go in one substep: less than the radius of a wheel.
constexpr float kLongestStride = 0.35f;
constexpr int kMostSubsteps = 10;

/// Calls the method of each that is still alive, those that join the list meanwhile included.
template <class T>
void CallEach(const Refs<T>& list, void (T::*method)()) {
    for (std::size_t next = 0; next < list.size(); ++next) {
        if (T* item = list[next].Get()) (item->*method)();
    }
}

}  // namespace

PhysicsWorld& PhysicsWorld::Current() {
    PhysicsWorld& world = Use<PhysicsWorld>();
    world.TakeInChanges();
    return world;
}

void PhysicsWorld::Run(Phase phase) {
    if (phase == Phase::Simulation) Step(time::PhysicsStep());
    if (phase == Phase::Interpolation) {
        TakeInChanges();
        interpolation.SampleFollowers();
        ShowBetweenSteps();
    }
    if (phase == Phase::AfterDrawing) ShowSimulatedPoses();
}

void PhysicsWorld::Schedule(Shape& shape) {
    changedShapes.emplace_back(shape);
}

void PhysicsWorld::Schedule(Body& body) {
    changedBodies.emplace_back(body);
}

void PhysicsWorld::Schedule(Link& link) {
    changedLinks.emplace_back(link);
}

void PhysicsWorld::AddDynamic(Body& body) {
    dynamicBodies.push_back(&body);
    parentsFirst = false;
}

void PhysicsWorld::NoteKinematicMove(Body& body) {
    movedKinematicBodies.emplace_back(body);
}

void PhysicsWorld::TakeInChanges() {
    if (changedShapes.empty() && changedBodies.empty() && changedLinks.empty()) return;
    if (!betweenSteps) return ApplyChanges();
    ShowSimulatedPoses();
    ApplyChanges();
    ShowBetweenSteps();
}

void PhysicsWorld::ApplyChanges() {
    std::erase_if(changedBodies, [](const Ref<Body>& body) { return !body; });
    std::ranges::stable_sort(changedBodies, {}, [](const Ref<Body>& body) { return body->Depth(); });

    CallEach(changedBodies, &Body::TakeInPose);
    CallEach(changedShapes, &Shape::TakeInChanges);
    CallEach(changedBodies, &Body::TakeInArrangement);
    CallEach(changedLinks, &Link::TakeInChanges);
    CallEach(changedBodies, &Body::TakeInAssembly);
    CallEach(changedBodies, &Body::EnterSolver);
    changedShapes.clear();
    changedBodies.clear();
    changedLinks.clear();
}

void PhysicsWorld::Step(float seconds) {
    TakeInChanges();
    std::erase_if(movedKinematicBodies, [](const Ref<Body>& body) { return !body || body->IsDynamic(); });
    for (const Ref<Body>& body : movedKinematicBodies) body->BeginKinematicStep(seconds);
    Simulate(seconds);
    CallEach(std::exchange(movedKinematicBodies, {}), &Body::EndKinematicStep);
    // Backward, because a link that breaks leaves the list.
    for (auto left = holdingLinks.size(); left > 0; --left) holdingLinks[left - 1]->BreakIfOverloaded();
    interpolation.CountStep();

    TakeInChanges();
    touches.CollectOverlaps(index, solver);
    dispatcher.Deliver(touches.Conclude());
}

void PhysicsWorld::Simulate(float seconds) {
    if (dynamicBodies.empty()) return;
    const int substeps = SubstepsFor(seconds);
    const float substep = seconds / static_cast<float>(substeps);
    for (Link* link : holdingLinks) link->SetSubstep(substep);
    for (int done = 0; done < substeps; ++done) {
        // Beginning the step changes nothing that another body's substep reads, so one pass fetches each
        // body once for both.
        for (Body* body : dynamicBodies) {
            if (done == 0) body->BeginStep();
            body->PrepareSubstep(substep);
        }
        solver.Advance(substep);
        for (Body* body : dynamicBodies) body->EndSubstep();
        touches.CollectCollisions(solver);
    }

    const MoverScope scope(mover, Mover::Simulation);
    for (Body* body : DynamicBodiesParentsFirst()) body->EndStep();
}

int PhysicsWorld::SubstepsFor(float seconds) const {
    float needed = seconds / kLongestSubstep;
    for (const Body* body : dynamicBodies) {
        if (!body->component.continuous) continue;
        needed = std::max(needed, body->rigid.getLinearVelocity().length() * seconds / kLongestStride);
    }
    return std::clamp(CeilToInt(needed), 1, kMostSubsteps);
}

const std::vector<Body*>& PhysicsWorld::DynamicBodiesParentsFirst() {
    if (std::exchange(parentsFirst, true)) return dynamicBodies;
    // Each tree of bodies comes whole, parents first, so that its transforms and shapes are still at hand
    // for its next body. By depth alone a crowd of ragdolls would be fetched afresh for each level of limbs.
    std::ranges::stable_sort(dynamicBodies, {}, &Body::Depth);
    bodyTrees.clear();
    treeOf.clear();
    for (std::size_t index = 0; index < dynamicBodies.size(); ++index) {
        std::size_t tree = index;
        for (const Transform* above = dynamicBodies[index]->GetTransform().Parent().Get(); above;
             above = above->Parent().Get()) {
            if (const auto found = treeOf.find(above); found != treeOf.end()) {
                tree = found->second;
                break;
            }
        }
        treeOf.emplace(&dynamicBodies[index]->GetTransform(), tree);
        bodyTrees.emplace_back(tree, dynamicBodies[index]);
    }
    std::ranges::stable_sort(bodyTrees, {}, &std::pair<std::size_t, Body*>::first);
    std::ranges::transform(bodyTrees, dynamicBodies.begin(), &std::pair<std::size_t, Body*>::second);
    return dynamicBodies;
}

void PhysicsWorld::ShowBetweenSteps() {
    const MoverScope scope(mover, Mover::Interpolation);
    for (const Body* body : DynamicBodiesParentsFirst()) {
        if (body->LastMotion()) interpolation.Include(body->GetTransform(), *body->LastMotion());
    }
    interpolation.Show(time::PhysicsStepFraction());
    betweenSteps = true;
}

void PhysicsWorld::ShowSimulatedPoses() {
    const MoverScope scope(mover, Mover::Interpolation);
    interpolation.Undo();
    betweenSteps = false;
}

}  // namespace engine::physics
