#include "foundation/scheduling/stepped_routines.h"

#include <memory>

#include "engine/core/time.h"

namespace {

engine::Until EveryStepOf(float (*clock)(), float step) {
    const auto due = std::make_shared<double>(double{clock()} + step);
    return engine::Until([clock, due, step] {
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

void SoleRoutine::StartUnlessRunning(engine::Component& owner, engine::Routine routine) {
    if (IsRunning()) return;
    starting = true;
    handle = owner.StartRoutine(std::move(routine));
    starting = false;
}
