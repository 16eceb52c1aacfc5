/*
 * Works out claim periods from a saved tick count and the current one, so nothing has to count
 * down. `TimedItem` turns its period into ticks for each question and changes only the saved
 * moment: a claim sets it to now, and sending it back makes it earlier.
 */
#include "foundation/scheduling/timed_item.h"

#include <limits>

#include "engine/core/format.h"
#include "engine/core/maths.h"

namespace {

constexpr int kSecondsPerMinute = 60;

std::int64_t ToTicks(float seconds) {
    return static_cast<std::int64_t>(seconds * float(TimeManager::TicksPerSecond));
}

/// A saved moment may be anything, and the difference of two such counts may not fit in one.
double TicksSince(std::int64_t moment) {
    return double(TimeManager::ticks()) - double(moment);
}

std::int64_t EarlierBy(std::int64_t moment, std::int64_t ticks) {
    std::int64_t earlier = 0;
    if (!__builtin_sub_overflow(moment, ticks, &earlier)) return earlier;
    // Taking away a positive count can only overflow downwards, a negative one only upwards, so
    // the result stops at that end.
    return ticks > 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

}  // namespace

namespace TimeManager {

std::int64_t ticks() {
    return DateTime::Now().ticks;
}

bool IsItTimeYet(std::int64_t lastClaimed, std::int64_t period) {
    // The period is taken from now, because adding it to an extreme saved moment could overflow.
    return ticks() - period >= lastClaimed;
}

float ProgressMade(std::int64_t lastClaimed, std::int64_t period) {
    return float(TicksSince(lastClaimed) / double(period));
}

float SecondsToNext(std::int64_t lastClaimed, std::int64_t period) {
    return float((double(period) - TicksSince(lastClaimed)) / double(TicksPerSecond));
}

}  // namespace TimeManager

std::string TimeString::FromSeconds_0toMAX(float seconds) {
    // Rounded before the split, so that 59.6 gives "1:00" and not "0:60".
    const int whole = std::max(engine::RoundToInt(seconds), 0);
    return engine::Format("{0}:{1:D2}", whole / kSecondsPerMinute, whole % kSecondsPerMinute);
}

float TimedItem::ClaimAndReset() {
    // Must be read before the saved moment is overwritten.
    const float progress = ProgressMade();
    lastClaimed.SetValue(TimeManager::ticks());
    return engine::Clamp01(progress);
}

void TimedItem::SendBackStartTimeBy(float seconds) {
    lastClaimed.SetValue(EarlierBy(lastClaimed, ToTicks(seconds)));
}

std::int64_t TimedItem::periodTicks() const {
    return ToTicks(period_seconds);
}
