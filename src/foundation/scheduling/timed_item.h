#pragma once

#include <cstdint>
#include <string>

#include "foundation/persistence/hard_data.h"

/// Periods of calendar time, in the ticks of `DateTime`.
namespace TimeManager {

inline constexpr std::int64_t TicksPerSecond = DateTime::Ticks::period::den;

/// The local date and time.
std::int64_t ticks();
bool IsItTimeYet(std::int64_t lastClaimed, std::int64_t period);
/// Not clamped.
float ProgressMade(std::int64_t lastClaimed, std::int64_t period);
/// Negative once the period has passed.
float SecondsToNext(std::int64_t lastClaimed, std::int64_t period);

}  // namespace TimeManager

namespace TimeString {

/// Minutes and seconds: "2:05". Negative times give "0:00".
std::string FromSeconds_0toMAX(float seconds);

}  // namespace TimeString

/// Something that can be claimed once a period, which runs on while the game is closed.
class TimedItem {
public:
    /// `initial_value` is the tick count at which a new item counts as last claimed; 0 makes it ready.
    TimedItem(std::string key, float period_sec, std::int64_t initial_value = 0)
        : timer_key(std::move(key)), period_seconds(period_sec), lastClaimed(timer_key, initial_value) {}

    bool IsReadyToClaim() const { return TimeManager::IsItTimeYet(lastClaimed, periodTicks()); }
    float ProgressMade() const { return TimeManager::ProgressMade(lastClaimed, periodTicks()); }
    float TimeRemaining_Seconds() const { return TimeManager::SecondsToNext(lastClaimed, periodTicks()); }
    std::string TimeRemaining_String() const {
        return TimeString::FromSeconds_0toMAX(TimeRemaining_Seconds());
    }

    /// Starts a new period, and returns how much of the last had passed, in [0, 1].
    float ClaimAndReset();
    /// Brings the next claim closer.
    void SendBackStartTimeBy(float seconds);

private:
    std::int64_t periodTicks() const;

    std::string timer_key;  ///< Where the start of the period is saved.
    float period_seconds;
    TROV::HardData<std::int64_t> lastClaimed;
};
