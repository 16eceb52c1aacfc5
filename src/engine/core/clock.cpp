#include "engine/core/clock.h"

#include <algorithm>
#include <thread>

namespace engine {
namespace {

template <class Duration>
Duration FromSeconds(double seconds) {
    return std::chrono::round<Duration>(std::chrono::duration<double>(seconds));
}

}  // namespace

double SystemClock::NextFrame(int targetFrameRate) {
    using Steady = std::chrono::steady_clock;
    if (targetFrameRate > 0) {
        std::this_thread::sleep_until(nextDue);
        // Counting from when the frame was due keeps oversleeping from adding up.
        nextDue = std::max(nextDue + FromSeconds<Steady::duration>(1.0 / targetFrameRate), Steady::now());
    }
    const auto now = Steady::now();
    const std::chrono::duration<double> elapsed = now - lastFrame.value_or(now);
    lastFrame = now;
    return elapsed.count();
}

CalendarTime SystemClock::Calendar() const {
    return std::chrono::system_clock::now();
}

double FixedClock::NextFrame(int) {
    calendar += FromSeconds<CalendarTime::duration>(frameTime);
    return frameTime;
}

}  // namespace engine
