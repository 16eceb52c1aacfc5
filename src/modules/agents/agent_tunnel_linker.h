#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "modules/camera/cam_keep.h"

class AgentMover;

/// A trigger that takes the first `AgentMover` to enter it through a row of points, and then gives control
/// back. The mover must be on the object of the rigid body that enters.
class AgentTunnelLinker : public engine::Component {
public:
    engine::Refs<engine::Transform> travelPoints;
    bool isTeleport = false;   ///< Whether the agent glides instead of walking.
    float travelSpeed = 0.0f;  ///< 0 means the agent's own.

    engine::BindableEvent<> onLinkInit;
    engine::BindableEvent<> onLinkStart;
    engine::BindableEvent<> onLinkEnd;

    /// Happens once: when called, or else in the first frame, unless it has been skipped.
    void Init();
    void SkipInit() { initialized = true; }
    void MarkEndPointReached();
    bool InMovementTransition() const { return inMovementTransition; }

protected:
    virtual void OnInit() { onLinkInit.Raise(); }
    virtual void OnAgentDetected();
    virtual void OnLeave();

    void OnFirstFrame() override { Init(); }
    void OnTriggerEnter(engine::Collider& other) override;

    bool inExternalTransition = false;  ///< Whether something else takes the agent over after the trip.

private:
    void TakeNextHop();

    engine::Ref<AgentMover> agent;
    std::size_t reachIndex = 0;
    bool initialized = false;
    bool jobDone = false;
    bool inMovementTransition = false;
};

/// The tunnel at the end of a section: it moves `GameLevelManager` on by a level, and keeps the agent.
class SectionEndTunnelLinker : public AgentTunnelLinker {
public:
    // For whoever takes over after the trip.
    bool changeCamera = false;
    TROV::CamID camID = TROV::CamID::main;
    bool isEndGame = false;

protected:
    void OnAgentDetected() override;
};
