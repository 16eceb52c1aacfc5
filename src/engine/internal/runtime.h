#pragma once

#include <memory>
#include <vector>

#include "engine/core/internal/time_keeper.h"
#include "engine/core/random.h"
#include "engine/core/system.h"
#include "engine/engine.h"
#include "engine/input/internal/input_state.h"
#include "engine/scene/internal/hook_schedule.h"
#include "engine/scene/internal/routine_scheduler.h"
#include "engine/scene/internal/scene_loader.h"
#include "engine/scene/internal/world.h"
#include "engine/storage/preferences.h"

namespace engine {

/// The state of the running engine, behind its free functions. Only the engine's own sources include this.
struct Runtime {
    explicit Runtime(EngineSettings settings);
    ~Runtime();

    /// Throws when no engine is running.
    static Runtime& Current();
    static Runtime* Find();

    void RunFrame();

    EngineSettings settings;
    std::unique_ptr<Preferences> preferences;
    TimeKeeper time;
    RandomSource random;
    InputState input;
    std::vector<std::unique_ptr<System>> systems;
    World world;
    HookSchedule hooks;
    RoutineScheduler routines;
    RoutineScheduler freeRoutines;
    SceneLoader sceneLoader;

private:
    void ReadInput();
    void RunPhysicsSteps();
    void RunSystems(Phase phase);
    void ResumeAllRoutines(RoutineScheduler::Moment moment);
    void ShutDown();
};

}  // namespace engine
