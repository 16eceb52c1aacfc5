#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/scene/routine.h"

namespace VantorSDK {

/// Keeps the ad service's banner in step with what the game wants, at most one change a second.
class MaxBanner {
public:
    /// `log` turns on a line for everything that is sent to the service.
    MaxBanner(std::string adUnitId, engine::Color bgColor, bool log);
    ~MaxBanner() { control.Stop(); }
    MaxBanner(const MaxBanner&) = delete;
    MaxBanner& operator=(const MaxBanner&) = delete;

    bool bannerShouldBeEnabled() const { return enabledSetByDeveloper; }
    void SetActive(bool active) { enabledSetByDeveloper = active; }

private:
    engine::Routine KeepInStep();
    void Send(bool visible, std::string_view logLine);

    bool log;
    bool enabledSetByDeveloper = false;
    bool sdkThinksEnabled = false;
    std::string adUnitId;
    engine::RoutineHandle control;
};

}  // namespace VantorSDK
