/*
 * Runs a level from its first frame to its one end and tells analytics, listeners and the HUD
 * about it. Completion and failure share one flag, so whichever comes first shuts the other out.
 * Each then reports the level, raises the end event, and shows its panel after a delay.
 */
#include "game/flow/level_manager.h"

#include <utility>

#include "engine/core/format.h"
#include "engine/scene/scene_object.h"
#include "foundation/extensions/component_extensions.h"
#include "foundation/progress/currency.h"
#include "foundation/progress/level_loader.h"
#include "game/flow/ui_handler.h"
#include "game/garage/assemble_manager.h"
#include "sdk/analytics/analytics_assistant.h"

namespace {

using VantorSDK::AnalyticsAssistant;

constexpr int kQuickLevels = 6;
constexpr int kCoinsPerQuickLevel = 500;

}  // namespace

void LevelManager::LevelStarted() {
    // Set before the event, so a listener that asks InPlayMode() already gets true.
    levelStarted = true;
    onLevelStarted.Raise();
}

void LevelManager::LevelCompleted() {
    if (std::exchange(levelEnded, true)) return;
    AnalyticsAssistant::LevelCompleted(LevelLoader::CurrentLevel());
    onLevelEnded.Raise(true);
    // Comes after the report and the event because both read the current number;
    // UnlockProgressDisplayer looks up its part by it.
    LevelLoader::IncreaseLevelNumber();
    BasicExtensions::DelayedCall(*this, completedUIDelay, [this] { UI->ShowSuccessPanel(); });
}

void LevelManager::LevelFailed() {
    if (std::exchange(levelEnded, true)) return;
    AnalyticsAssistant::LevelFailed(LevelLoader::CurrentLevel());
    // A level without a build screen has no vehicle under construction, so none of its parts are counted.
    const int partCount = AssembleManager::Instance ? AssembleManager::Instance->PartCount() : 0;
    // With 12 parts on level 3 this sends "Failed Block Count:12:3".
    AnalyticsAssistant::DesignEvent(
        engine::Format("Failed Block Count:{0}:{1}", partCount, LevelLoader::CurrentLevel()));
    onLevelEnded.Raise(false);
    BasicExtensions::DelayedCall(*this, failedUIDelay, [this] { UI->ShowFailurePanel(); });
}

void LevelManager::QuickLeveling() {
    for (int i = 0; i < kQuickLevels; ++i) {
        LevelLoader::IncreaseLevelNumber();
        Currency::Transaction(kCoinsPerQuickLevel);
    }
}

void LevelManager::OnCreate() {
    if (Instance) {
        // Or it would report a second start before the frame's end takes it away.
        SetEnabled(false);
        engine::Destroy(Owner());
    } else {
        Instance = this;
    }
    UI = Owner().GetInChildren<UIHandler>();
}

void LevelManager::OnFirstFrame() {
    LevelStarted();
    // Reported here alone, so another call of LevelStarted() raises the event without counting a
    // second start.
    AnalyticsAssistant::LevelStarted(LevelLoader::CurrentLevel());
}
