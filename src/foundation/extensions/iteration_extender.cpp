/*
 * Counts from one bound to the other, calling a function or awaiting a routine at each number.
 */
#include "foundation/extensions/iteration_extender.h"

namespace IterationExtender {

void Iter(const std::function<void(int)>& f, int start_i, int end_i) {
    if (!f) return;
    // From 3 to 1 this gives 3, 2, 1. Testing for the end after the call gives equal bounds one
    // pass.
    for (int i = start_i;; i += i < end_i ? 1 : -1) {
        f(i);
        if (i == end_i) return;
    }
}

engine::Routine detail::IterRoutines(std::function<engine::Routine(int)> f, int start_i, int end_i) {
    for (int i = start_i;; i += i < end_i ? 1 : -1) {
        if (f) {
            engine::Routine step = f(i);
            co_await step;
        } else {
            co_await engine::NextFrame();
        }
        if (i == end_i) co_return;
    }
}

}  // namespace IterationExtender
