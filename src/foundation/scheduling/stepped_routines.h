#pragma once

#include <cstdint>

#include "engine/scene/component.h"

/// The step of routines that are meant to run about 60 times a second.
inline constexpr float kFineStep = 0.0167f;

/// A wait that is over once for every `step` of game time from now. Unlike a row of timed waits, each rounded
/// up to a frame, it keeps pace with the clock: a long frame holds several steps.
///
///     const engine::Until nextStep = EveryStep(kFineStep);
///     for (int step = 0; step < StepsIn(duration, kFineStep); ++step) co_await nextStep;
engine::Until EveryStep(float step);
/// The same in wall time.
engine::Until EveryRealStep(float step);

/// How many steps it takes to cover `duration`, the last one perhaps short: none for a duration that is not
/// positive, and at most a billion.
int StepsIn(float duration, float step);

/// Hands a frame's length to the first step of the frame only. A routine whose steps move things by the
/// frame's length thus moves them once in a frame that holds two steps.
class FrameShare {
public:
    float Take(float frameSeconds);

private:
    std::int64_t lastFrame = 0;
};

/// A place for one routine at a time.
class SoleRoutine {
public:
    /// Already true during the first step, which may call back into its owner.
    bool IsRunning() const { return starting || handle.IsRunning(); }

    void StartUnlessRunning(engine::Component& owner, engine::Routine routine);
    void Stop() const { handle.Stop(); }

private:
    engine::RoutineHandle handle;
    bool starting = false;
};
