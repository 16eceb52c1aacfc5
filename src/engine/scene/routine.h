#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

/// A wait that carries nothing but numbers, and may therefore be awaited where it is made.
struct Wait {
    enum class Kind { NextFrame, GameSeconds, RealSeconds, PhysicsStep, EndOfFrame };

    Kind kind = Kind::NextFrame;
    float seconds = 0.0f;
};

/// Resumes after the frame hooks of the next frame.
constexpr Wait NextFrame() {
    return {Wait::Kind::NextFrame};
}
/// Resumes in the first later frame by which this much game time has passed.
constexpr Wait Seconds(float seconds) {
    return {Wait::Kind::GameSeconds, seconds};
}
constexpr Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
/// Resumes after the next physics step has delivered its contacts.
constexpr Wait NextPhysicsStep() {
    return {Wait::Kind::PhysicsStep};
}
/// Resumes after the next drawing.
constexpr Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// Waits until the condition holds; it is tested at once and then every frame.
struct Until {
    explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}

    std::function<bool()> condition;
};

namespace detail {
struct RoutineState;
}

/// Work spread over frames: a coroutine that does nothing until it is started or awaited.
///
/// g++ 12 destroys a lambda or aggregate made inside a `co_await` expression twice, so a condition or a
/// nested routine has to be named first; the short form does not compile.
///
///     co_await engine::Seconds(2.0f);
///     engine::Until opened([this] { return IsOpen(); });
///     co_await opened;
///     engine::Routine closing = Close();
///     co_await closing;
///
/// Parameters are taken by value. Do not write a routine as a lambda with captures, which would be gone
/// by its second step.
class [[nodiscard]] Routine {
public:
    class Promise;
    using Coroutine = std::coroutine_handle<Promise>;

    /// A routine that has nothing to do.
    Routine() = default;
    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

private:
    friend struct detail::RoutineState;

    explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

/// Names a started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : state(std::move(state)) {}

    bool IsRunning() const;
    /// Harmless when the routine has ended. One that stops itself runs on to its next `co_await`.
    void Stop() const;

private:
    std::weak_ptr<detail::RoutineState> state;
};

/// Starts a routine that belongs to no component, and so survives scene changes. It is resumed after the
/// frame's tweens. With `RealSeconds` it is the way to wait in wall time.
RoutineHandle StartFreeRoutine(Routine routine);

class Routine::Promise {
public:
    /// Goes on at once if what is awaited is over, and passes on what a nested routine threw.
    struct Suspension {
        bool over = false;
        Promise* waiter = nullptr;

        bool await_ready() const noexcept { return over; }
        void await_suspend(Coroutine) const noexcept {}
        void await_resume() const;
    };

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    Suspension await_transform(Wait wait);
    Suspension await_transform(const Until& until);
    Suspension await_transform(Routine& nested);
    /// Waits for a routine that runs on its own.
    Suspension await_transform(const RoutineHandle& other);

    void await_transform(const Until&&) = delete;
    void await_transform(const Routine&&) = delete;
    void await_transform(const RoutineHandle&&) = delete;

private:
    friend struct detail::RoutineState;

    detail::RoutineState* state = nullptr;
    std::exception_ptr failure;
};

}  // namespace engine

template <>
struct std::coroutine_traits<engine::Routine> {
    using promise_type = engine::Routine::Promise;
};

/// The first parameter is exempt from the check because a method's object arrives there.
template <class First, class... Rest>
struct std::coroutine_traits<engine::Routine, First, Rest...> {
    static_assert((!std::is_reference_v<Rest> && ...), "A routine outlives its caller: pass by value");
    using promise_type = engine::Routine::Promise;
};
