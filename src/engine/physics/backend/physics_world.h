#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/system.h"
#include "engine/physics/backend/shape_index.h"
#include "engine/physics/backend/solver.h"
#include "engine/physics/backend/touches.h"
#include "engine/physics/internal/contact_dispatcher.h"
#include "engine/physics/internal/interpolation.h"

namespace engine::physics {

class Body;
class Link;

/// Who is setting transforms at the moment. Only the game's doing so teleports a dynamic body.
enum class Mover { Game, Simulation, Interpolation };

class MoverScope {
public:
    MoverScope(Mover& current, Mover mover) : current(current), outer(std::exchange(current, mover)) {}
    ~MoverScope() { current = outer; }
    MoverScope(const MoverScope&) = delete;
    MoverScope& operator=(const MoverScope&) = delete;

private:
    Mover& current;
    Mover outer;
};

/// Keeps the simulation in line with the scene, and steps it. Changes to the scene are only noted as they
/// happen, and taken in together before the next step or question.
class PhysicsWorld final : public System {
public:
    /// The running engine's world, with every change taken in.
    static PhysicsWorld& Current();

    void Run(Phase phase) override;
    void TakeInChanges();

    void Schedule(Shape& shape);
    void Schedule(Body& body);
    void Schedule(Link& link);

    void AddDynamic(Body& body);
    void RemoveDynamic(Body& body) { std::erase(dynamicBodies, &body); }
    void NoteNewDepth() { parentsFirst = false; }
    void NoteKinematicMove(Body& body);
    void AddHolding(Link& link) { holdingLinks.push_back(&link); }
    void RemoveHolding(Link& link) { std::erase(holdingLinks, &link); }

    std::uint64_t NextSerial() { return ++lastSerial; }

    Solver solver;
    ShapeIndex index;
    Touches touches;
    Interpolation interpolation;
    Mover mover = Mover::Game;

private:
    void Step(float seconds);
    void Simulate(float seconds);
    int SubstepsFor(float seconds) const;
    void ApplyChanges();
    void ShowBetweenSteps();
    void ShowSimulatedPoses();
    const std::vector<Body*>& DynamicBodiesParentsFirst();

    std::vector<Body*> dynamicBodies;
    bool parentsFirst = true;
    /// For putting them parents first: the tree of each, by the place of its topmost body.
    std::vector<std::pair<std::size_t, Body*>> bodyTrees;
    std::unordered_map<const Transform*, std::size_t> treeOf;
    Refs<Body> movedKinematicBodies;
    std::vector<Link*> holdingLinks;

    Refs<Shape> changedShapes;
    Refs<Body> changedBodies;
    Refs<Link> changedLinks;

    ContactDispatcher dispatcher;
    std::uint64_t lastSerial = 0;
    bool betweenSteps = false;  ///< Whether the transforms hold the poses to be drawn.
};

}  // namespace engine::physics
