/*
 * Takes over a mover that enters the trigger and chains forced moves, with each arrival asking for
 * the next hop. Every hop detaches the mover from input, so control is given back only after the
 * last one, through `OnLeave`. The section's end also starts the next level and marks the agent as
 * claimed from outside.
 */
#include "modules/agents/agent_tunnel_linker.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "foundation/levels/game_level_manager.h"
#include "modules/agents/agent_mover.h"

void AgentTunnelLinker::Init() {
    if (!std::exchange(initialized, true)) OnInit();
}

void AgentTunnelLinker::MarkEndPointReached() {
    inMovementTransition = false;
    onLinkEnd.Raise();
    if (!inExternalTransition) OnLeave();
}

void AgentTunnelLinker::OnAgentDetected() {
    onLinkStart.Raise();
    inMovementTransition = true;
    TakeNextHop();
}

void AgentTunnelLinker::OnLeave() {
    // `MarkEndPointReached` is public and may run before a mover has been found.
    if (agent) agent->RegisterToInput();
}

void AgentTunnelLinker::OnTriggerEnter(engine::Collider& other) {
    if (jobDone || !other.Body()) return;
    agent = other.Body()->Owner().Get<AgentMover>();
    if (!agent) return;
    // Set only once a mover is found, so that other bodies passing through do not use up the
    // single trip.
    jobDone = true;
    OnAgentDetected();
}

void AgentTunnelLinker::TakeNextHop() {
    // Advanced before the move, which may arrive at once and come back here.
    const std::size_t hop = reachIndex++;
    // With two points, hops 0 and 1 move the agent, and the second arrival comes here with hop 2
    // and ends the trip.
    if (hop >= travelPoints.size()) {
        MarkEndPointReached();
        return;
    }
    agent->ForceDestination(travelPoints[hop]->Position(), {this, &AgentTunnelLinker::TakeNextHop},
                            travelSpeed, isTeleport);
}

void SectionEndTunnelLinker::OnAgentDetected() {
    AgentTunnelLinker::OnAgentDetected();
    GameLevelManager::Instance->EvolveToNextLevel();
    inExternalTransition = true;
}
