/*
 * Turns level progress, purchases and free-form events into calls on the engine's analytics
 * service. The static calls go straight to the service, while the instance's level hooks take
 * their number from `SelectedLevelNumber` and send only if `gameAnalytics_logsEnabled` is set.
 * Starting takes two steps: `InitializeSuperEarly` keeps the ready callback, and `FerlInit`
 * publishes `Instance` and reports ready once `GameAnalyticsMan` is ready.
 */
#include "sdk/analytics/analytics_assistant.h"

#include <map>
#include <stdexcept>

#include "engine/core/format.h"
#include "engine/core/services.h"
#include "foundation/helpers/string_extender.h"
#include "foundation/progress/level_loader.h"
#include "sdk/analytics/game_analytics_man.h"
#include "sdk/startup/string_debug.h"

namespace VantorSDK {
namespace {

using engine::ProgressionStatus;

constexpr int kPlaceholderLevel = 9999;

engine::AnalyticsService& Analytics() {
    return engine::Service<engine::AnalyticsService>();
}

void ReportLevel(int levelNumber, ProgressionStatus status, const char* logPrefix, engine::Color logColor) {
    // Pads to three digits: level 7 is sent as level_007, and level 1234 keeps its four.
    const std::string id = engine::Format("level_{0:000}", levelNumber);
    Analytics().SendProgression(status, id);
    StringExtender::Debug(logPrefix + id, logColor);
}

}  // namespace

void AnalyticsAssistant::LevelStarted(int levelNumber) {
    ReportLevel(levelNumber, ProgressionStatus::Start, "Start ", engine::colors::kCyan);
}

void AnalyticsAssistant::LevelCompleted(int levelNumber) {
    ReportLevel(levelNumber, ProgressionStatus::Complete, "Complete ", engine::colors::kGreen);
}

void AnalyticsAssistant::LevelFailed(int levelNumber) {
    ReportLevel(levelNumber, ProgressionStatus::Fail, "Fail ", engine::colors::kRed);
}

void AnalyticsAssistant::Purchase(PartType type, const std::string& title) {
    // The level goes out twice, as the last part of the event's name and as its value.
    Analytics().SendDesign(PurchaseEvent(type, title), static_cast<float>(LevelLoader::CurrentLevel()));
}

std::string AnalyticsAssistant::PurchaseEvent(PartType type, const std::string& title) {
    return engine::Format("Purchase:{0}:{1}:{2}", NameOf(type), title, LevelLoader::CurrentLevel());
}

void AnalyticsAssistant::DesignEvent(const std::string& eventName) {
    Analytics().SendDesign(eventName, std::nullopt);
    StringExtender::Debug(eventName, engine::colors::kYellow);
}

void AnalyticsAssistant::LogLifeTimeEvent(LifeTimeEventID id) {
    using enum LifeTimeEventID;
    static const std::map<LifeTimeEventID, std::string_view> tokenDictionary_LifeTime{
        {d3_retained, "token1"},        {d7_retained, "token2"},      {level_complete, "token3"},
        {watch_interstitial, "token4"}, {watch_rewarded_5, "token5"}, {watch_rewarded_15, "token6"},
        {level_complete_4, "token7"},
    };
    // The tokens themselves are not used. The table covers each enumerator, so a new one needs an
    // entry or its event logs this error.
    if (!tokenDictionary_LifeTime.contains(id)) engine::log::Error("Adjust event key missing");
}

int AnalyticsAssistant::SelectedLevelNumber() const {
    engine::log::Error("Please edit this property to provide the current level number for your game");
    return kPlaceholderLevel;
}

void AnalyticsAssistant::LevelStarted() {
    ReportSelectedLevel("started {0}", ProgressionStatus::Start);
}

void AnalyticsAssistant::LevelCompleted() {
    ReportSelectedLevel("completed {0}", ProgressionStatus::Complete);
}

void AnalyticsAssistant::LevelFailed() {
    ReportSelectedLevel("failed {0}", ProgressionStatus::Fail);
}

void AnalyticsAssistant::LevelRestarted() {
    Log(engine::Format("restarted {0}", SelectedLevelNumber()));
    if (!gameAnalytics_logsEnabled) return;
    Analytics().SendDesign(engine::Format("Restart:Level_{0}", SelectedLevelNumber()), std::nullopt);
}

void AnalyticsAssistant::InitializeSuperEarly(bool /*hasConsent*/, ReadyCallback onReady) {
    SetIsReady(true);
    onModuleReadyToUse = std::move(onReady);
    Log("Analytics Assistant Initialized1");

    // `GameAnalyticsMan` sets its instance as soon as it is initialised, so an empty one means
    // that the modules were started in the wrong order.
    if (!GameAnalyticsMan::Instance) throw std::logic_error("GameAnalyticsMan has to be started first");
    // The event is raised once, so a listener added afterwards would wait for ever.
    // `GameAnalyticsMan` marks itself ready just before raising it, so this test tells which case
    // applies.
    if (GameAnalyticsMan::Instance->IsReady()) {
        FerlInit();
    } else {
        GameAnalyticsMan::onAnalyticsReady().Add(this, &AnalyticsAssistant::FerlInit);
    }
}

void AnalyticsAssistant::FerlInit() {
    // Set only now, so `Instance` can still be empty while `IsReady` is already true.
    Instance = this;
    Log("Analytics Assistant Initialized");
    ReportReady(onModuleReadyToUse);
}

void AnalyticsAssistant::ReportSelectedLevel(std::string_view logFormat, ProgressionStatus status) {
    Log(engine::Format(logFormat, SelectedLevelNumber()));
    // The bare number is the id here: 9999, where the static calls would send level_9999.
    if (gameAnalytics_logsEnabled) Analytics().SendProgression(status, std::to_string(SelectedLevelNumber()));
}

void AnalyticsAssistant::Log(std::string_view text) const {
    if (!logDisabled) StringDebug::Log(text, LogColorCode());
}

}  // namespace VantorSDK
