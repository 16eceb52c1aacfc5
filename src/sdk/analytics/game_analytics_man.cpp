/*
 * Starts the analytics service through `GACore` shortly after the module is initialised, then
 * tells the ready callback and the listeners of `onAnalyticsReady`. Test events come from a
 * separate routine that waits until the module is ready.
 */
#include "sdk/analytics/game_analytics_man.h"

#include "engine/core/services.h"
#include "sdk/analytics/ga_core.h"
#include "sdk/startup/centralizer.h"

namespace VantorSDK {
namespace {

constexpr float kStartDelay = 0.1f;
constexpr int kSecondsBetweenTestEvents = 2;

engine::Static<engine::Event<>> analyticsReady;

}  // namespace

engine::Event<>& GameAnalyticsMan::onAnalyticsReady() {
    return *analyticsReady;
}

void GameAnalyticsMan::InitializeSuperEarly(bool /*hasConsent*/, ReadyCallback onModuleReadyToUse) {
    // Set before the delay, so that a module started next can find this one and listen for its
    // readiness.
    Instance = this;
    if (templateReference) templateReference.Instantiate();
    Centralizer::Add_DelayedMonoAct(
        this, [this, onModuleReadyToUse] { StartService(onModuleReadyToUse); }, kStartDelay);
}

void GameAnalyticsMan::OnFirstFrame() {
    StartRoutine(SendTestEvents());
}

void GameAnalyticsMan::StartService(const ReadyCallback& onModuleReadyToUse) {
    *GACore::enableModuleLogs = enableModuleLogs;
    *GACore::LogColorCode = LogColorCode();
    const auto complete = [this, onModuleReadyToUse] {
        ReportReady(onModuleReadyToUse);
        // Precedes the event, so a listener that asks `IsReady` sees true.
        SetIsReady(true);
        onAnalyticsReady().Raise();
    };
    GACore::Init({this, complete});
}

engine::Routine GameAnalyticsMan::SendTestEvents() {
    co_await engine::NextFrame();
    int timePassed = 0;
    // Tested on each turn, so clearing the flag ends the routine, and setting it again later does
    // not revive it.
    while (enableTestAnalytics) {
        if (!IsReady()) {
            co_await engine::NextFrame();
            continue;
        }
        engine::Service<engine::AnalyticsService>().SendDesign(
            fmt::format("testevent:timepassed:{0}", timePassed), std::nullopt);
        // Adds up the intervals between events, giving 0, 2, 4, and leaves out the frames spent
        // waiting for readiness.
        timePassed += kSecondsBetweenTestEvents;
        Log("GA log sent");
        co_await engine::Seconds(kSecondsBetweenTestEvents);
    }
}

}  // namespace VantorSDK
