/*
 * Puts off an action by one frame in a free routine, which owns the action until it has run; an
 * empty action is skipped.
 */
#include "engine/services/internal/next_frame.h"

#include "engine/scene/routine.h"

namespace engine {
namespace {

Routine WaitAndCall(std::function<void()> action) {
    co_await NextFrame();
    if (action) action();
}

}  // namespace

void CallNextFrame(std::function<void()> action) {
    StartFreeRoutine(WaitAndCall(std::move(action)));
}

}  // namespace engine
