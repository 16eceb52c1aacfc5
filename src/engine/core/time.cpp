/*
 * Advances the engine's clocks once a frame and cuts game time into physics steps. `BeginFrame`
 * comes first, then `BeginPhysicsStep` is called until it answers false; the functions in `time`
 * read what these two leave in the runtime's `TimeKeeper`.
 */
#include "engine/core/time.h"

#include "engine/core/maths.h"
#include "engine/internal/runtime.h"

namespace engine {
namespace {

/// A longer frame counts as this many seconds: after a stall the game slows down instead of jumping.
constexpr double kLongestFrame = 0.1;
/// Physics time further behind than this many steps is skipped.
constexpr int kMostStepsInAFrame = 50;

TimeKeeper& Keeper() {
    return Runtime::Current().time;
}

}  // namespace

void TimeKeeper::BeginFrame(double elapsed) {
    // Only the wall clock gets the whole of a stall: 0.5 s adds 0.5 to `realTime`, 0.1 to
    // `unscaledTime` and, at scale 0.5, 0.05 to `gameTime`.
    const double counted = std::min(elapsed, kLongestFrame);
    ++frame;
    realTime += elapsed;
    unscaledTime += counted;
    gameTime += counted * scale;
    unscaledDelta = static_cast<float>(counted);
    gameDelta = static_cast<float>(counted * scale);
    // At scale 20 a 0.1 s frame adds 2 game seconds; with 0.02 s steps, physics jumps to 1 s
    // behind and runs 50 steps, not 100.
    physicsTime = std::max(physicsTime, gameTime - kMostStepsInAFrame * double{physicsStep});
}

bool TimeKeeper::BeginPhysicsStep() {
    // The call that answers false also clears the flag, which switches `Delta` back from the step
    // to the frame.
    inPhysicsStep = physicsTime + physicsStep <= gameTime + kTolerance;
    if (inPhysicsStep) physicsTime += physicsStep;
    return inPhysicsStep;
}

namespace time {

float Now() {
    return static_cast<float>(Keeper().Now());
}

float Delta() {
    return Keeper().inPhysicsStep ? Keeper().physicsStep : Keeper().gameDelta;
}

float UnscaledNow() {
    return static_cast<float>(Keeper().unscaledTime);
}

float UnscaledDelta() {
    return Keeper().unscaledDelta;
}

float RealNow() {
    return static_cast<float>(Keeper().realTime);
}

CalendarTime Calendar() {
    return Runtime::Current().settings.clock->Calendar();
}

std::int64_t FrameCount() {
    return Keeper().frame;
}

float Scale() {
    return Keeper().scale;
}

void SetScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.0f) return log::Error("{} is not a usable time scale", scale);
    Keeper().scale = scale;
}

float PhysicsStep() {
    return Keeper().physicsStep;
}

void SetPhysicsStep(float seconds) {
    constexpr float kShortestStep = 1e-4f;
    if (!std::isfinite(seconds) || seconds <= 0.0f)
        return log::Error("{} is not a usable physics step", seconds);
    Keeper().physicsStep = std::max(seconds, kShortestStep);
}

float PhysicsStepFraction() {
    const TimeKeeper& keeper = Keeper();
    // The tolerance can put physics slightly ahead of game time, which would make the fraction
    // negative without the clamp.
    return Clamp01(static_cast<float>((keeper.gameTime - keeper.physicsTime) / keeper.physicsStep));
}

int TargetFrameRate() {
    return Keeper().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    Keeper().targetFrameRate = std::max(framesPerSecond, 0);
}

}  // namespace time
}  // namespace engine
