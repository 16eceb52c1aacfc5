#include "foundation/scheduling/stepped_routines.h"

#include <memory>

#include "engine/core/time.h"

engine::Until EveryStep(float step) {
    const auto due = std::make_shared<double>(double{engine::time::Now()} + step);
    return engine::Until([due, step] {
        if (engine::time::Now() < *due) return false;
        *due += step;
        return true;
    });
}

void SoleRoutine::StartUnlessRunning(engine::Component& owner, engine::Routine routine) {
    if (IsRunning()) return;
    starting = true;
    handle = owner.StartRoutine(std::move(routine));
    starting = false;
}
