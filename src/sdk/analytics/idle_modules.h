#pragma once

#include "sdk/startup/id_keeper.h"
#include "sdk/startup/vantor_module.h"

// The modules of services that this build does not start. They only let the readiness gate open.
namespace VantorSDK {

/// Reports ready at once, and leaves `IsReady` false.
class IdleModule : public LoggingModule {
public:
    void InitializeSuperEarly(bool /*hasConsent*/, ReadyCallback onModuleReadyToUse) override {
        ReportReady(onModuleReadyToUse);
    }
};

class AdjustMan : public IdleModule {
public:
    IDKeeper appToken;

    std::string_view LogColorCode() const override { return "4B5F81"; }
};

class FireBaseMan : public IdleModule {
public:
    std::string_view LogColorCode() const override { return "f5820d"; }
};

class ByteBrewMan : public IdleModule {
public:
    std::string_view LogColorCode() const override { return "2255FF"; }
};

class FerlAnalyticsMan : public VantorModule {
public:
    void InitializeSuperEarly(bool /*hasConsent*/, ReadyCallback onModuleReadyToUse) override {
        SetIsReady(true);
        ReportReady(onModuleReadyToUse);
    }
    std::string_view LogColorCode() const override { return "FFFF00"; }
    void ForceDisableLogs() override {}
};

/// Level hooks for such services to listen at.
namespace EventsAssistant {

inline void Initialize() {}
inline void LevelStarted(int /*levelNumber*/) {}
inline void LevelCompleted(int /*levelNumber*/) {}
inline void LevelFailed(int /*levelNumber*/) {}

}  // namespace EventsAssistant
}  // namespace VantorSDK
