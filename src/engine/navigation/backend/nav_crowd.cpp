/*
 * Walks agents over a navigation mesh with Detour's crowd. Mesh and crowd are made on demand, and
 * a change of surfaces drops both. In the `Agents` phase the agents are placed and steered, the
 * crowd is updated once for all, and the results are copied to their transforms. An agent's `slot`
 * is its index in the crowd, or negative outside it; `lastSeen` reveals when something else has
 * moved it.
 */
#include "engine/navigation/backend/nav_crowd.h"

#include <algorithm>
#include <bit>
#include <limits>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/clock.h"
#include "engine/core/time.h"
#include "engine/navigation/backend/tile_baker.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr std::size_t kSmallestCrowd = 64;
/// How far from the mesh an agent may stand and still be put on it.
constexpr float kPlacementTolerance = 2.0f;
/// How far around itself an agent looks for neighbours, walls and short cuts.
constexpr float kLookAround = 4.0f;
constexpr float kArrivalDistance = 0.02f;
constexpr float kSlowestTurningSpeed = 0.1f;

/// Settings that are negative or not numbers must not reach Detour.
float AtLeast(float least, float setting) {
    constexpr float kMost = 1e6f;
    // A NaN fails the comparison and becomes `least`; infinity is cut to `kMost`.
    return setting >= least ? std::min(setting, kMost) : least;
}

dtCrowdAgentParams ParamsOf(const NavAgent& agent, bool hasNeighbours) {
    return {
        .radius = AtLeast(0.01f, agent.radius),
        .height = kWalkerHeight,
        .maxAcceleration = AtLeast(0.0f, agent.acceleration),
        .maxSpeed = agent.stopped ? 0.0f : AtLeast(0.0f, agent.speed),
        .collisionQueryRange = kLookAround,
        .pathOptimizationRange = kLookAround,
        // Avoidance picks among sampled velocities, which is dear and never quite straight.
        .updateFlags = static_cast<unsigned char>(DT_CROWD_OPTIMIZE_VIS |
                                                  (hasNeighbours ? DT_CROWD_OBSTACLE_AVOIDANCE : 0)),
    };
}

bool HasArrived(const dtCrowdAgent& walker) {
    // Until Detour has a valid route, the corridor's target is not the agent's destination.
    if (walker.targetState != DT_CROWDAGENT_TARGET_VALID) return false;
    return glm::length(Flattened(glm::make_vec3(walker.corridor.getTarget()) -
                                 glm::make_vec3(walker.npos))) <= kArrivalDistance;
}

void SetVelocity(dtCrowdAgent& walker, glm::vec3 velocity) {
    std::copy_n(&velocity.x, 3, walker.vel);
}

}  // namespace

void NavCrowd::Add(const NavSurface& surface) {
    surfaces.push_back(&surface);
    DropMesh();
}

void NavCrowd::Remove(const NavSurface& surface) {
    std::erase(surfaces, &surface);
    DropMesh();
}

void NavCrowd::DropMesh() {
    // The crowd goes first, because it points into the mesh's tiles.
    DropCrowd();
    mesh.reset();
}

NavMesh& NavCrowd::GetMesh() {
    if (!mesh) mesh = std::make_unique<NavMesh>(surfaces, times);
    return *mesh;
}

void NavCrowd::Add(NavAgent& agent) {
    agents.push_back(&agent);
    // `getAgentCount` is the crowd's capacity, not its occupancy. A 65th agent drops a crowd of
    // 64, and the next one is made with room for 128.
    if (crowd && std::ssize(agents) > crowd->getAgentCount()) DropCrowd();
}

void NavCrowd::Remove(NavAgent& agent) {
    Lift(agent);
    std::erase(agents, &agent);
}

bool NavCrowd::Place(NavAgent& agent) {
    Transform& transform = agent.GetTransform();
    // Also true when `lastSeen` is empty, as for an agent that has been lifted.
    if (agent.lastSeen != transform.Position()) {
        Lift(agent);
        if (const auto point = GetMesh().Nearest(transform.Position(), kPlacementTolerance)) {
            const dtCrowdAgentParams params = ParamsOf(agent, false);
            dtCrowd& walkers = GetCrowd();
            AddTimeOf(times.detour, [&] { agent.slot = walkers.addAgent(&point->position.x, &params); });
            transform.SetPosition(point->position);
        }
        // Stored on failure too, so an agent away from the mesh is not looked up again until it
        // moves or is lifted. It is read back from the transform because that is what the next
        // comparison sees.
        agent.lastSeen = transform.Position();
    }
    return agent.slot >= 0;
}

void NavCrowd::Run(Phase phase) {
    if (phase != Phase::Agents) return;
    // Made as soon as there is ground, so that its tiles are baked before the first agent needs them.
    if (!surfaces.empty()) GetMesh();
    // At time scale 0 agents keep their places and velocities, and Detour is not given an empty
    // step.
    if (time::Delta() <= 0.0f) return;
    for (NavAgent* agent : agents) {
        if (Place(*agent)) Steer(*agent);
    }
    // There is no crowd while no agent has found a place on the mesh.
    if (agents.empty() || !crowd) return;
    AddTimeOf(times.detour, [this] { crowd->update(time::Delta(), nullptr); });
    for (NavAgent* agent : agents) {
        if (agent->slot >= 0) Follow(*agent, time::Delta());
    }
}

dtCrowd& NavCrowd::GetCrowd() {
    if (!crowd) {
        crowd = std::make_unique<dtCrowd>();
        const std::size_t room = std::bit_ceil(std::max(agents.size(), kSmallestCrowd));
        // Detour looks for ground within twice this radius horizontally, so half the tolerance
        // gives the full tolerance.
        crowd->init(static_cast<int>(room), kPlacementTolerance / 2.0f, &GetMesh().Tiles());
    }
    return *crowd;
}

void NavCrowd::DropCrowd() {
    for (NavAgent* agent : agents) Lift(*agent);
    crowd.reset();
}

// Takes the agent out of the crowd and forgets its route and position, so that the next `Place`
// starts afresh. Needs the crowd to be alive if the agent has a slot.
void NavCrowd::Lift(NavAgent& agent) {
    if (agent.slot >= 0) crowd->removeAgent(agent.slot);
    agent.slot = -1;
    agent.routeIsCurrent = false;
    agent.lastSeen.reset();
}

// Call only after `Place` has answered true: a slot implies that both crowd and mesh exist, and
// they are used here unchecked.
void NavCrowd::Steer(NavAgent& agent) {
    dtCrowdAgent& walker = *crowd->getEditableAgent(agent.slot);
    const bool isWalking = agent.destination && !agent.stopped && agent.speed > 0.0f;
    // The neighbour count stems from the previous update, so avoidance starts one update after a
    // neighbour comes near.
    walker.params = ParamsOf(agent, isWalking && walker.nneis > 0);
    // A newly added walker is at rest in Detour; handing over the agent's velocity keeps its pace
    // when it is placed again.
    SetVelocity(walker, agent.velocity);
    mesh->BakeAround(*agent.lastSeen, kLookAround);

    // A way that falls short may lead through ground that has not been baked yet.
    const bool fellShort =
        agent.routeIsCurrent && walker.targetState == DT_CROWDAGENT_TARGET_VALID && walker.partial;
    if (fellShort && mesh->BakeAll()) {
        // Agents already steered in this pass send their new routes in the next frame.
        for (NavAgent* other : agents) other->routeIsCurrent = false;
    }
    if (!agent.routeIsCurrent) SendRoute(agent);
}

void NavCrowd::SendRoute(NavAgent& agent) {
    // Set before the search, so that a destination without a goal on the mesh is not searched for
    // every frame.
    agent.routeIsCurrent = true;
    const auto goal = agent.destination ? mesh->Nearest(*agent.destination, std::numeric_limits<float>::max())
                                        : std::nullopt;
    if (!goal) {
        crowd->resetMoveTarget(agent.slot);
        return;
    }
    const glm::vec3 halfway = (*agent.lastSeen + goal->position) / 2.0f;
    // The circle covers both ends with a margin: for a goal 10 away, its centre is 5 along the way
    // and its radius 5 + 4 = 9.
    mesh->BakeAround(halfway, glm::distance(halfway, goal->position) + kLookAround);
    AddTimeOf(times.detour, [&] { crowd->requestMoveTarget(agent.slot, goal->polygon, &goal->position.x); });
}

void NavCrowd::Follow(NavAgent& agent, float seconds) {
    const dtCrowdAgent& walker = *crowd->getAgent(agent.slot);
    // `Steer` hands this velocity back to the walker, so zero on arrival also stops it in the
    // crowd.
    agent.velocity = HasArrived(walker) ? glm::vec3() : glm::make_vec3(walker.vel);

    Transform& transform = agent.GetTransform();
    if (const glm::vec3 position = glm::make_vec3(walker.npos); position != agent.lastSeen) {
        transform.SetPosition(position);
        // Without this, `Place` would take the crowd's own movement for an outside one and add the
        // agent again each frame.
        agent.lastSeen = transform.Position();
    }
    // A velocity near zero gives no dependable heading.
    if (agent.turnsItself && glm::length(agent.velocity) > kSlowestTurningSpeed) {
        const glm::quat heading = LookRotation(Flattened(agent.velocity));
        // Limits the turn per frame: an angular speed of 120 over 0.02 s allows 2.4.
        transform.SetRotation(RotateTowards(transform.Rotation(), heading, agent.angularSpeed * seconds));
    }
}

}  // namespace engine
