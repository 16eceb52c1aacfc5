#include "engine/core/clock.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include <time.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace engine {
namespace {

template <class Duration>
Duration FromSeconds(double seconds) {
    return std::chrono::round<Duration>(std::chrono::duration<double>(seconds));
}

/// The process's start in clock ticks since the machine booted: the 22nd field of its status line, counted
/// after the name in brackets, which may itself hold spaces.
std::optional<double> StartTicks() {
    std::ifstream file("/proc/self/stat");
    const std::string line{std::istreambuf_iterator<char>(file), {}};
    const auto nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos) return {};
    std::istringstream fields(line.substr(nameEnd + 1));
    std::string field;
    constexpr int kFieldsBeforeStart = 19;  // The third, the state, to the 21st.
    for (int i = 0; i < kFieldsBeforeStart && fields >> field;) ++i;
    double ticks = 0;
    if (!(fields >> ticks)) return {};
    return ticks;
}

}  // namespace

std::chrono::duration<double> ProcessAge() {
    static const std::optional<double> startTicks = StartTicks();
    timespec now{};
    if (!startTicks || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return {};
    const double sinceBoot = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    return std::chrono::duration<double>(sinceBoot - *startTicks / static_cast<double>(sysconf(_SC_CLK_TCK)));
}

void NoteStartupMilestone(std::string_view milestone) {
    static std::set<std::string, std::less<>> noted;
    if (noted.contains(milestone)) return;
    noted.emplace(milestone);
    log::Info("{} {:.3f} s after the process started", milestone, ProcessAge().count());
}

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
