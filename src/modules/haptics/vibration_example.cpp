/*
 * Turns the text typed into the panel's fields into direct calls to gameplay::Vibration, so the
 * player's saved switch plays no part here. The fields are read at each tap, and a request is sent
 * only once all its text has parsed.
 */
#include "modules/haptics/vibration_example.h"

#include <sstream>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/ui/text_field.h"
#include "modules/haptics/vibration.h"

namespace {

// One bad entry rejects the whole text, so no shortened pattern is ever played. "0,100,50" gives
// {0, 100, 50}. A comma at the very end adds no entry, because getline finds nothing after it.
std::optional<std::vector<std::int64_t>> ParsePattern(const std::string& text) {
    std::vector<std::int64_t> pattern;
    std::istringstream stream(text);
    for (std::string entry; std::getline(stream, entry, ',');) {
        const std::optional<std::int64_t> milliseconds = engine::ParseInt64(entry);
        if (!milliseconds) return std::nullopt;
        pattern.push_back(*milliseconds);
    }
    // Empty text never enters the loop and would otherwise pass as a valid pattern.
    if (pattern.empty()) return std::nullopt;
    return pattern;
}

}  // namespace

void VibrationExample::TapVibrate() {
    gameplay::Vibration::Vibrate();
}

void VibrationExample::TapVibrateCustom() {
    engine::log::Info(inputTime->text);
    if (const auto milliseconds = engine::ParseInt(inputTime->text)) {
        gameplay::Vibration::Vibrate(*milliseconds);
    } else {
        engine::log::Error("\"{}\" is not a number of milliseconds", inputTime->text);
    }
}

void VibrationExample::TapVibratePattern() {
    engine::log::Info(inputPattern->text);
    const auto pattern = ParsePattern(inputPattern->text);
    const auto repeat = engine::ParseInt(inputRepeat->text);
    if (pattern && repeat) {
        gameplay::Vibration::Vibrate(*pattern, *repeat);
    } else {
        engine::log::Error("\"{}\" repeated from \"{}\" is not a pattern", inputPattern->text,
                           inputRepeat->text);
    }
}

void VibrationExample::TapCancelVibrate() {
    gameplay::Vibration::Cancel();
}
