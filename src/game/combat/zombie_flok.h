#pragma once

#include "modules/lifecycle/game_behaviour.h"

class CarForwardPointController;

/// A group of zombies, which are its children. It starts inactive.
class ZombieFlokBehaviour : public GameBehaviour {
public:
    /// A group can be switched on only once.
    void SetActivateState(bool value);

private:
    bool _hasEnabledOnce = false;
};

/// Switches the groups below it on as the vehicle nears them, and off when it has passed.
class ZombieFlokController : public GameBehaviour {
public:
    float _distanceForEnabling = 100.0f;  ///< Along the track, before a group.
    float _distanceForDisabling = 40.0f;  ///< Past it.

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    engine::Ref<CarForwardPointController> _carForwardPointController;
    engine::Refs<ZombieFlokBehaviour> _zombieFloksBehaviour;
    std::vector<float> _zombieFlokDistance;  ///< Of each group, along the track.
};
