#pragma once

#include "engine/core/event.h"
#include "engine/scene/object_template.h"
#include "sdk/startup/vantor_module.h"

namespace VantorSDK {

/// The module that starts the analytics service.
class GameAnalyticsMan : public LoggingModule {
public:
    static inline engine::Ref<GameAnalyticsMan> Instance;

    engine::ObjectTemplate templateReference;  ///< The service's settings object, if it needs one.
    bool enableTestAnalytics = false;          ///< Sends a test event every two seconds.

    /// Raised once, when the service has been initialised.
    static engine::Event<>& onAnalyticsReady();

    void InitializeSuperEarly(bool hasConsent, ReadyCallback onModuleReadyToUse) override;
    std::string_view LogColorCode() const override { return "8CD14F"; }

protected:
    void OnFirstFrame() override;

private:
    void StartService(const ReadyCallback& onModuleReadyToUse);
    engine::Routine SendTestEvents();
};

}  // namespace VantorSDK
