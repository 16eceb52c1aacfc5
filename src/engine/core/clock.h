#pragma once

#include <chrono>
#include <optional>

namespace engine {

using CalendarTime = std::chrono::system_clock::time_point;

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
