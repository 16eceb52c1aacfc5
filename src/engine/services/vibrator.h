#pragma once

#include <chrono>
#include <span>

namespace engine {

/// The device's vibration motor. A desktop has none, and so provides no such service.
class Vibrator {
public:
    using Duration = std::chrono::milliseconds;

    static constexpr int kNoRepeat = -1;

    virtual ~Vibrator() = default;

    /// The device's own short buzz.
    virtual void Buzz() = 0;
    /// `pattern` is a rest, a vibration, a rest and so on. It goes round from `repeatFrom` until cancelled.
    virtual void Play(std::span<const Duration> pattern, int repeatFrom) = 0;
    virtual void Cancel() = 0;
};

}  // namespace engine
