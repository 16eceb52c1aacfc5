/*
 * Runs coroutines that spread work over frames. Each started routine has a state with a stack of
 * coroutines, of which the top one is resumed; a `co_await` either records a moment and a
 * condition in that state or pushes a nested routine. The scheduler's `Resume` is called with a
 * moment, and runs the routines that wait for it and are due up to their next wait.
 */
#include "engine/scene/routine.h"

#include "engine/internal/runtime.h"
#include "engine/scene/scene_object.h"

namespace engine {

using Moment = RoutineScheduler::Moment;

/// One started routine: its coroutine, those nested in it, and what the innermost waits for.
struct detail::RoutineState {
    Ref<Component> owner;
    std::vector<Routine> stack;

    Moment moment = Moment::Frame;
    std::int64_t frameOfWait = 0;
    std::function<bool()> isOver;  ///< Unset when the moment alone is enough.

    bool executing = false;
    bool stopped = false;

    ~RoutineState() { Unwind(); }

    /// Returns false for a routine with nothing to run.
    bool Push(Routine routine) {
        if (!routine.coroutine) return false;
        // Later waits reach the state through the promise, so this has to be set before the first
        // resume.
        routine.coroutine.promise().state = this;
        stack.push_back(std::move(routine));
        return true;
    }

    void WaitFor(Moment next, std::function<bool()> condition = {}) {
        moment = next;
        frameOfWait = Runtime::Current().time.frame;
        isOver = std::move(condition);
    }

    void ResumeIfDue() {
        executing = true;
        try {
            // A condition that throws ends the routine just as its body would, and one that stops
            // the routine keeps the body from going on.
            if (!isOver || isOver()) RunToNextWait();
        } catch (...) {
            stopped = true;
            log::CurrentException(owner ? fmt::format("Routine on \"{}\"", owner->Owner().name) : "Routine");
        }
        executing = false;
        // A coroutine must not be destroyed while it runs, so a `Stop` from inside only sets the
        // flag and the unwinding happens here.
        if (stopped) Unwind();
    }

    void RunToNextWait() {
        while (!stopped) {
            // The depth tells a nested routine from a real wait: a push takes it from 1 to 2 and
            // the loop runs the newcomer, while an unchanged depth means that the coroutine is
            // waiting.
            const std::size_t depth = stack.size();
            const Routine::Coroutine innermost = stack.back().coroutine;
            innermost.resume();
            if (innermost.done()) {
                Pop();
            } else if (stack.size() == depth) {
                return;
            }
        }
    }

    /// Ends the innermost coroutine and hands its failure, if any, to the one that waited for it.
    void Pop() {
        const std::exception_ptr failure = stack.back().coroutine.promise().failure;
        stack.pop_back();
        if (!stack.empty()) {
            stack.back().coroutine.promise().failure = failure;
            return;
        }
        // Nobody waits for the outermost coroutine, so its failure goes up to `ResumeIfDue`, which
        // logs it.
        stopped = true;
        if (failure) std::rethrow_exception(failure);
    }

    void Stop() {
        if (!std::exchange(stopped, true) && !executing) Unwind();
    }

    // Goes from the innermost outwards, since a nested coroutine may still use what the one
    // awaiting it holds.
    void Unwind() {
        isOver = {};
        while (!stack.empty()) stack.pop_back();
    }
};

Routine& Routine::operator=(Routine&& other) noexcept {
    // The temporary takes the old coroutine away with it, and a self-move gets its own back.
    Routine taken(std::move(other));
    std::swap(coroutine, taken.coroutine);
    return *this;
}

Routine::~Routine() {
    if (coroutine) coroutine.destroy();
}

void Routine::Promise::Suspension::await_resume() const {
    // The failure is cleared as it is thrown; otherwise `Pop` would still find it on a routine
    // that caught it and then ended normally.
    if (waiter && waiter->failure) std::rethrow_exception(std::exchange(waiter->failure, nullptr));
}

Routine::Promise::Suspension Routine::Promise::await_transform(Wait wait) {
    const TimeKeeper& time = Runtime::Current().time;
    const auto waitOn = [&](const double& clock, double start) {
        // The clock is read anew at each test: a wait of 2 seconds begun at 10 ends in the first
        // later frame whose time reaches 12, less the tolerance. The negated comparison lets a NaN
        // end the wait instead of making it endless.
        const double due = start + wait.seconds - TimeKeeper::kTolerance;
        state->WaitFor(Moment::Frame, [&clock, due] { return !(clock < due); });
    };
    switch (wait.kind) {
        case Wait::Kind::NextFrame: state->WaitFor(Moment::Frame); break;
        case Wait::Kind::GameSeconds: waitOn(time.gameTime, time.Now()); break;
        case Wait::Kind::RealSeconds: waitOn(time.realTime, time.realTime); break;
        case Wait::Kind::PhysicsStep: state->WaitFor(Moment::PhysicsStep); break;
        case Wait::Kind::EndOfFrame: state->WaitFor(Moment::EndOfFrame); break;
    }
    return {};
}

Routine::Promise::Suspension Routine::Promise::await_transform(const Until& until) {
    // If the condition already holds, the coroutine goes on without suspending and its next wait
    // replaces this one.
    state->WaitFor(Moment::Frame, until.condition);
    return {.over = !state->stopped && until.condition()};
}

Routine::Promise::Suspension Routine::Promise::await_transform(Routine& nested) {
    // An empty routine is over at once. A stopped one pushes nothing and suspends, so that control
    // returns and it can be unwound.
    return {.over = !state->stopped && !state->Push(std::move(nested)), .waiter = this};
}

Routine::Promise::Suspension Routine::Promise::await_transform(const RoutineHandle& other) {
    const Until ended([other] { return !other.IsRunning(); });
    return await_transform(ended);
}

bool RoutineHandle::IsRunning() const {
    const auto routine = state.lock();
    return routine && !routine->stopped;
}

void RoutineHandle::Stop() const {
    if (const auto routine = state.lock()) routine->Stop();
}

RoutineHandle StartFreeRoutine(Routine routine) {
    return Runtime::Current().freeRoutines.Start(std::move(routine), nullptr);
}

RoutineHandle RoutineScheduler::Start(Routine routine, Ref<Component> owner) {
    const auto state = std::make_shared<detail::RoutineState>();
    if (!state->Push(std::move(routine))) return {};
    state->owner = owner;
    routines.push_back(state);

    // The owner learns of the routine first, so that the first step can already stop it.
    RoutineHandle handle(state);
    if (owner) owner->startedRoutines.push_back(handle);
    state->ResumeIfDue();
    return handle;
}

void RoutineScheduler::Resume(Moment moment) {
    const std::int64_t frame = Runtime::Current().time.frame;
    // A resumed routine may start others, which can move the vector's storage, hence the index.
    // The count is fixed because newcomers have already had their first step.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        detail::RoutineState& routine = *routines[i];
        // A frame wait begun in this frame is held back, so even `Seconds(0)` lets a frame pass.
        const bool tooEarly = moment == Moment::Frame && routine.frameOfWait == frame;
        if (!routine.stopped && routine.moment == moment && !tooEarly) routine.ResumeIfDue();
    }
    std::erase_if(routines, [](const auto& routine) { return routine->stopped; });
}

void RoutineScheduler::StopAll() {
    // The list is taken out first, so that a destructor run by the unwinding can start a routine
    // without disturbing the loop.
    for (const auto& routine : std::exchange(routines, {})) routine->Stop();
}

}  // namespace engine
