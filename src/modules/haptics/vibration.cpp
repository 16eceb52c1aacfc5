#include "modules/haptics/vibration.h"

#include "engine/core/services.h"
#include "engine/services/vibrator.h"

namespace gameplay::Vibration {

using engine::Vibrator;

bool HasVibrator() {
    return engine::FindService<Vibrator>() != nullptr;
}

void Vibrate() {
    if (HasVibrator()) engine::Service<Vibrator>().Buzz();
}

void Vibrate(std::int64_t milliseconds) {
    Vibrate({0, milliseconds}, Vibrator::kNoRepeat);
}

void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    const std::vector<Vibrator::Duration> durations(pattern.begin(), pattern.end());
    if (HasVibrator()) engine::Service<Vibrator>().Play(durations, repeat);
}

void Cancel() {
    if (HasVibrator()) engine::Service<Vibrator>().Cancel();
}

}  // namespace gameplay::Vibration
