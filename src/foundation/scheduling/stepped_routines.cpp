/*
 * Paces routines by a clock instead of by frames, and keeps work from being done twice in a frame
 * or by two routines at once.
 */
#include "foundation/scheduling/stepped_routines.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/time.h"

namespace {

engine::Until EveryStepOf(float (*clock)(), float step) {
    // Shared, so that copies of the wait advance the same due time.
    const auto due = std::make_shared<double>(double{clock()} + step);
    return engine::Until([clock, due, step] {
        // Moves on by one step, not to the current time: with steps of 0.5, a frame at 1.2 passes
        // for 0.5 and 1.0.
        if (clock() < *due) return false;
        *due += step;
        return true;
    });
}

}  // namespace

engine::Until EveryStep(float step) {
    return EveryStepOf(engine::time::Now, step);
}

engine::Until EveryRealStep(float step) {
    return EveryStepOf(engine::time::RealNow, step);
}

int StepsIn(float duration, float step) {
    constexpr double kMostSteps = 1e9;
    // Written as negations so that NaN also gives 0.
    if (!(duration > 0.0f) || !(step > 0.0f)) return 0;
    return int(std::min(std::ceil(double{duration} / double{step}), kMostSteps));
}

float FrameShare::Take(float frameSeconds) {
    const std::int64_t frame = engine::time::FrameCount();
    return std::exchange(lastFrame, frame) == frame ? 0.0f : frameSeconds;
}

void SoleRoutine::StartUnlessRunning(engine::Component& owner, engine::Routine routine) {
    if (IsRunning()) return;
    starting = true;
    handle = owner.StartRoutine(std::move(routine));
    starting = false;
}
