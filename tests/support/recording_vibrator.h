#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/services/vibrator.h"

namespace test {

/// Notes each request as "buzz", "cancel" or a pattern such as "0 200 from -1".
class RecordingVibrator final : public engine::Vibrator {
public:
    std::vector<std::string> requests;

    void Buzz() override { requests.emplace_back("buzz"); }
    void Cancel() override { requests.emplace_back("cancel"); }

    void Play(std::span<const Duration> pattern, int repeatFrom) override {
        std::string request;
        for (const Duration step : pattern) request += fmt::format("{} ", step.count());
        requests.push_back(fmt::format("{}from {}", request, repeatFrom));
    }
};

}  // namespace test
