#pragma once

#include <chrono>
#include <optional>
#include <string_view>
#include <utility>

namespace engine {

using CalendarTime = std::chrono::system_clock::time_point;

/// Wall time since the kernel started this process, which includes loading the program and its libraries.
/// The kernel keeps the start to a hundredth of a second, so this may read up to 10 ms long.
std::chrono::duration<double> ProcessAge();

/// Runs `action` and adds the time that it took to `total`.
template <class Action>
void AddTimeOf(std::chrono::nanoseconds& total, Action&& action) {
    const auto start = std::chrono::steady_clock::now();
    std::forward<Action>(action)();
    total += std::chrono::steady_clock::now() - start;
}

/// Logs, as information, the process's age when `milestone` came; only the first time for each milestone.
void NoteStartupMilestone(std::string_view milestone);

/// Where the engine gets its time from.
class Clock {
public:
    virtual ~Clock() = default;

    /// Waits until the next frame is due and returns the seconds since the last. A `targetFrameRate` of
    /// 0 or less asks for no waiting.
    virtual double NextFrame(int targetFrameRate) = 0;
    virtual CalendarTime Calendar() const = 0;
};

/// The machine's own time. It sleeps to keep the target frame rate.
class SystemClock final : public Clock {
public:
    double NextFrame(int targetFrameRate) override;
    CalendarTime Calendar() const override;

private:
    std::optional<std::chrono::steady_clock::time_point> lastFrame;
    std::chrono::steady_clock::time_point nextDue;
};

/// Gives every frame the same length and never waits, so that a run repeats exactly.
class FixedClock final : public Clock {
public:
    explicit FixedClock(double frameTime = 1.0 / 60.0) : frameTime(frameTime) {}

    double frameTime;  ///< Seconds.
    /// Moves on with every frame; set it to let days pass.
    CalendarTime calendar = std::chrono::sys_days(std::chrono::year(2024) / 1 / 1);

    double NextFrame(int targetFrameRate) override;
    CalendarTime Calendar() const override { return calendar; }
};

}  // namespace engine
