#pragma once

#include <cstdint>
#include <vector>

/// The device's vibrator, regardless of the player's setting. Without one, requests come to nothing.
namespace gameplay::Vibration {

bool HasVibrator();
void Vibrate();
void Vibrate(std::int64_t milliseconds);
/// `pattern` holds milliseconds off and on by turns. It repeats from the index `repeat`, or not at all for
/// -1.
void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
void Cancel();

}  // namespace gameplay::Vibration
