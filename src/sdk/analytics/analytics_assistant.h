#pragma once

#include <string>

#include "engine/services/analytics_service.h"
#include "foundation/progress/part_type.h"
#include "sdk/startup/vantor_module.h"

namespace VantorSDK {

/// Things that happen once in a player's life, as the attribution service knows them.
enum class LifeTimeEventID {
    d3_retained = 3,
    d7_retained = 7,
    level_complete = 20,
    watch_interstitial = 21,
    watch_rewarded_5 = 105,
    watch_rewarded_15 = 115,
    level_complete_4 = 1005,
};

/// The game's only way to analytics. The static calls need no instance. As a module it must come after
/// `GameAnalyticsMan`, and it holds the readiness gate shut until that one is ready.
class AnalyticsAssistant : public VantorModule {
public:
    static inline engine::Ref<AnalyticsAssistant> Instance;

    bool logDisabled = false;               ///< Silences the module, but not the static calls.
    bool gameAnalytics_logsEnabled = true;  ///< Lets the instance's level hooks send events.

    static void LevelStarted(int levelNumber);
    static void LevelCompleted(int levelNumber);
    static void LevelFailed(int levelNumber);
    static void Purchase(PartType type, const std::string& title);
    /// The design event that `Purchase` sends, at the current level.
    static std::string PurchaseEvent(PartType type, const std::string& title);
    static void DesignEvent(const std::string& eventName);
    /// Only checks that the event has a token: this build starts no attribution service.
    static void LogLifeTimeEvent(LifeTimeEventID id);

    // Level hooks for a game that supplies `SelectedLevelNumber`. This one does not, so it logs an error.
    int SelectedLevelNumber() const;
    void LevelStarted();
    void LevelCompleted();
    void LevelFailed();
    void LevelRestarted();

    void InitializeSuperEarly(bool hasConsent, ReadyCallback onReady) override;
    std::string_view LogColorCode() const override { return "FF00FF"; }
    void ForceDisableLogs() override { logDisabled = true; }

private:
    void FerlInit();
    void ReportSelectedLevel(std::string_view logFormat, engine::ProgressionStatus status);
    void Log(std::string_view text) const;

    ReadyCallback onModuleReadyToUse;
};

}  // namespace VantorSDK
