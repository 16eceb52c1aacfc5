#pragma once

#include "sdk/startup/vantor_module.h"

namespace VantorSDK {

/// The module that starts the social network and tells it of the launch.
class FaceBookMan : public LoggingModule {
public:
    int testAnalyticsCount = 0;  ///< Test events to send, five seconds apart.

    void InitializeSuperEarly(bool hasConsent, ReadyCallback onModuleReadyToUse) override;
    std::string_view LogColorCode() const override { return "29487d"; }

protected:
    void OnFirstFrame() override;

private:
    engine::Routine SendTestEvents();
};

}  // namespace VantorSDK
