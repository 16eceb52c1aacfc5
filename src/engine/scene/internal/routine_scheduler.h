#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Keeps started routines and resumes each when what it waits for has come.
class RoutineScheduler {
public:
    enum class Moment { Frame, PhysicsStep, EndOfFrame };

    /// Runs the first step, and gives the owner, if there is one, the handle by which to stop it.
    RoutineHandle Start(Routine routine, Ref<Component> owner);
    /// Resumes the routines that wait for this moment, in the order in which they were started.
    void Resume(Moment moment);
    void StopAll();

private:
    std::vector<std::shared_ptr<detail::RoutineState>> routines;
};

}  // namespace engine
