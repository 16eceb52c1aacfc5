/*
 * Holds the state of the one running engine and fixes the order of a frame: clocks, input, scene
 * requests, physics steps, frame hooks, late hooks, drawing, end-of-frame work. `current` is set
 * before the preferences open and cleared after `ShutDown`, so the free functions work during
 * both.
 */
#include "engine/internal/runtime.h"

#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/core/static.h"

namespace engine {
namespace {

using Moment = RoutineScheduler::Moment;

Runtime* current = nullptr;

}  // namespace

// `settings` is declared before `random`, so the seed is read from the settings already moved in.
Runtime::Runtime(EngineSettings given) : settings(std::move(given)), random(settings.seed) {
    if (current) throw std::logic_error("another engine is still running");
    // Statics may have been used while no engine was running; their values must not leak into this
    // one.
    detail::ResetStatics();
    current = this;  // Opening the preferences may have something to log.
    try {
        std::filesystem::create_directories(settings.dataFolder);
        preferences = std::make_unique<Preferences>(settings.dataFolder);
    } catch (...) {
        // No destructor runs for a constructor that throws, so `current` would be left dangling
        // and block the next engine.
        current = nullptr;
        throw;
    }
}

Runtime::~Runtime() {
    ShutDown();
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

Runtime* Runtime::Find() {
    return current;
}

void Runtime::RunFrame() {
    time.BeginFrame(settings.clock->NextFrame(time.targetFrameRate));
    ReadInput();
    // Nothing more runs in the frame that quits; `ShutDown` still commits the preferences.
    if (input.quit) return;
    sceneLoader.CarryOutRequests();
    hooks.RunFirstFrameHooks();
    RunPhysicsSteps();
    RunSystems(Phase::PointerEvents);

    hooks.RunFrameHooks();
    routines.Resume(Moment::Frame);
    RunSystems(Phase::Tweens);
    freeRoutines.Resume(Moment::Frame);
    RunSystems(Phase::Agents);
    RunSystems(Phase::Animation);

    // First-frame hooks that are still due run before the interpolation, on the poses of the simulation.
    hooks.RunFirstFrameHooks();
    RunSystems(Phase::Interpolation);
    hooks.RunLateHooks();
    RunSystems(Phase::CameraRigs);
    RunSystems(Phase::Effects);
    if (settings.display) {
        log::Guard("Drawing", [this] { settings.display->Draw(); });
        NoteStartupMilestone("The first frame was drawn");
    }
    RunSystems(Phase::AfterDrawing);
    ResumeAllRoutines(Moment::EndOfFrame);

    world.EndFrame();
    preferences->Commit();
}

void Runtime::ReadInput() {
    if (settings.input) {
        for (const InputEvent& event : settings.input->Poll()) input.Queue(event);
    }
    input.BeginFrame();
    if (input.focusChange) world.AnnounceFocus(*input.focusChange);
}

void Runtime::RunPhysicsSteps() {
    while (time.BeginPhysicsStep()) {
        hooks.RunPhysicsStepHooks();
        RunSystems(Phase::PhysicsTimers);
        RunSystems(Phase::Simulation);
        ResumeAllRoutines(Moment::PhysicsStep);
    }
}

void Runtime::RunSystems(Phase phase) {
    // By index, because a system's turn may bring another system into being.
    for (std::size_t i = 0; i < systems.size(); ++i) log::Guard("Engine", [&] { systems[i]->Run(phase); });
}

void Runtime::ResumeAllRoutines(Moment moment) {
    routines.Resume(moment);
    freeRoutines.Resume(moment);
}

// Scene objects go first, because they may still use systems and statics while being destroyed.
void Runtime::ShutDown() {
    world.AnnounceQuit();
    world.DestroyEverything();
    freeRoutines.StopAll();
    detail::ResetStatics();
    while (!systems.empty()) {
        // Taken off the list before it is destroyed, so its destructor may add a system, which the
        // loop then destroys too.
        const std::unique_ptr<System> last = std::move(systems.back());
        systems.pop_back();
    }
    detail::ResetStatics();  // A system's destructor may have used one.
    // Comes last to keep what the destructors wrote.
    preferences->Commit();
    preferences.reset();
}

}  // namespace engine
