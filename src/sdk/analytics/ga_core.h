#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/static.h"
#include "engine/services/analytics_service.h"

namespace VantorSDK {

/// Initialises the analytics service: at once, or after the player has been asked about tracking where the
/// operating system demands it.
class GACore : public engine::Referable {
public:
    static inline engine::Static<bool> enableModuleLogs;
    static inline engine::Static<std::string> LogColorCode;

    /// Empty until the first `Init`.
    static engine::Ref<GACore> Instance();
    /// Calls `onComplete` when the service has been initialised; at once if it has.
    static void Init(engine::Listener<> onComplete);

    /// Goes ahead without waiting for the player's answer.
    void ManualInit();
    /// Every answer initialises the service.
    void OnTrackingAnswer(engine::TrackingAnswer answer);

private:
    GACore();

    engine::Event<> onInit;
    bool initialized = false;
};

}  // namespace VantorSDK
