/*
 * Takes the vehicle through one visit to a level, from the build screen to the next scene.
 * `PlayAttempt` follows the lesson or else shops, launches, and hands one `Attempt` first to
 * `Race`, which records how it went, and then to `Leave`, which picks its button from the recorded
 * outcome. `PlayShortAttempt` takes the same road without shopping, and ends the level itself if
 * it is still running after a few seconds.
 */
#include "playthrough/player.h"

#include <chrono>
#include <memory>
#include <optional>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "foundation/progress/currency.h"
#include "foundation/progress/level_loader.h"
#include "game/flow/level_manager.h"
#include "game/flow/result_panels.h"
#include "game/flow/ui_handler.h"
#include "game/garage/assemble_canvas.h"
#include "game/garage/assemble_manager.h"
#include "game/race/car_controller.h"
#include "game/vehicle/health_block_master.h"
#include "modules/ai/ai_controller.h"
#include "playthrough/mechanic.h"
#include "playthrough/pupil.h"

namespace playthrough {
namespace {

constexpr float kSecondsBeforeGivingUp = 8.0f;
constexpr float kShortRaceSeconds = 4.0f;
constexpr int kRacePictures = 4;

bool IsShown(const engine::Transform& panel) {
    return panel.Owner().IsActive();
}

// The cockpit is not counted, so the parts lost are blocks, wheels and weapons.
int FittedParts() {
    const AssembleManager& garage = *AssembleManager::Instance;
    return static_cast<int>(garage.blocks.size() + garage.wheels.size() + garage.weapons.size());
}

// For a race that was broken off, the choice follows the panels: the shop button if its panel is
// up, else the yes button if the restart panel is up, else the reset button.
engine::Button& WayOut(Outcome outcome) {
    const UIHandler& hud = *LevelManager::Instance->UI;
    if (outcome == Outcome::Won) return *hud.successHandler->nextButton;
    if (outcome == Outcome::Failed) return *hud.failureHandler->retryButton;
    if (IsShown(*hud.backToShopPanel)) return *hud.shopButton;
    return IsShown(*hud.restartPanel) ? *hud.yesButton : *hud.resetButton;
}

/// Follows the level to its end. Its number cannot tell a win once it has reached the largest.
class EndWatch {
public:
    EndWatch() {
        // The listener is not removed, so it holds its own share of the flag and can still write
        // to it after the watch is gone. The watch has to exist before the level ends, or `Ending`
        // reports a failure.
        LevelManager::Instance->onLevelEnded.Add([completed = completed](bool won) { *completed = won; });
    }

    /// Only once the level has ended.
    Outcome Ending() const { return completed->value_or(false) ? Outcome::Won : Outcome::Failed; }

private:
    std::shared_ptr<std::optional<bool>> completed = std::make_shared<std::optional<bool>>();
};

}  // namespace

Attempt Player::PlayAttempt() {
    AwaitBuildScreen();
    Attempt attempt{.level = LevelLoader::CurrentLevel()};

    const bool hadLesson = FollowLesson(hand, [&] { onSight(attempt.level, "lesson"); });
    if (!hadLesson && !careless) ImproveVehicle(hand);
    hand.Wait(0.5f);
    onSight(attempt.level, "build");

    hand.Tap(AssembleManager::Instance->assembleCanvas->startButton->Owner());
    hand.WaitFor("the launch", [] { return CarController::Instance->raceInitialized; });
    Race(attempt);
    Leave(attempt);
    attempt.balance = Currency::Balance();
    return attempt;
}

Attempt Player::PlayShortAttempt(Outcome ending) {
    AwaitBuildScreen();
    Attempt attempt{.level = LevelLoader::CurrentLevel(), .outcome = ending};
    FollowLesson(hand, [] {});
    hand.Tap(AssembleManager::Instance->assembleCanvas->startButton->Owner());
    hand.WaitFor("the launch", [] { return CarController::Instance->raceInitialized; });

    // Plans count from the scene at `homeScence`, which has plan 0. `at` throws for an index
    // beyond the list.
    const content::Track track(plans.at(engine::scenes::Active().BuildIndex() - LevelLoader::homeScence));
    Driver driver(hand, track, careless, limits, &random);
    const EndWatch end;
    const float launchTime = engine::time::Now();
    while (engine::time::Now() - launchTime < kShortRaceSeconds && LevelManager::Instance->InPlayMode())
        driver.DriveOneFrame();
    hand.Release();
    if (LevelManager::Instance->InPlayMode()) {
        if (ending == Outcome::Won)
            LevelManager::Instance->LevelCompleted();
        else
            LevelManager::Instance->LevelFailed();
    } else {
        // The level came to its own end during the drive, so the real result replaces the one
        // asked for, and `Leave` presses the button that belongs to it.
        attempt.outcome = end.Ending();
    }
    attempt.gameSeconds = engine::time::Now() - launchTime;
    Leave(attempt);
    attempt.balance = Currency::Balance();
    return attempt;
}

void Player::AwaitBuildScreen() {
    hand.WaitFor("the build screen",
                 [] { return AssembleManager::Instance && AssembleManager::Instance->saveCarCreated; });
    hand.Wait(0.5f);
    if (const auto ad = engine::FindObject("House ad")) {
        hand.Tap(ad->GetTransform().Find("Card/Close")->Owner());
        hand.Wait(0.5f);
    }
}

void Player::Race(Attempt& attempt) {
    const content::Track track(plans.at(engine::scenes::Active().BuildIndex() - LevelLoader::homeScence));
    Driver driver(hand, track, careless, limits, &random);
    const UIHandler& hud = *LevelManager::Instance->UI;
    const int partsAtLaunch = FittedParts();
    const HealthBlockMaster& health = *CarController::Instance->healthBlockMaster;
    attempt.healthAtLaunch = health.maxHealth;
    const EndWatch end;
    const float launchTime = engine::time::Now();
    const auto launchWallTime = std::chrono::steady_clock::now();

    // Shared, because the listener stays subscribed after this call returns.
    const auto kills = std::make_shared<int>();
    if (const auto zombies = AIController::Instance)
        zombies->OnAIKilledEvent.Add([kills](auto&&) { ++*kills; });

    for (int pictures = 0; LevelManager::Instance->InPlayMode();) {
        // Breaking off while the level is in play keeps the outcome at `Restarted`, its default.
        if (IsShown(*hud.backToShopPanel) || driver.SecondsHeldUp() > kSecondsBeforeGivingUp) break;
        driver.DriveOneFrame();
        // With 4 pictures, they fall due past 1/5, 2/5, 3/5 and 4/5 of the track. At progress 0.41
        // with one taken, 0.41 * 5 = 2.05 exceeds 2, so race-2 is due. No frame takes more than
        // one.
        if (CarController::Instance->Progress * (kRacePictures + 1) > static_cast<float>(pictures + 1) &&
            pictures < kRacePictures) {
            onSight(attempt.level, fmt::format("race-{}", ++pictures));
        }
    }
    hand.Release();

    if (!LevelManager::Instance->InPlayMode()) attempt.outcome = end.Ending();
    attempt.gameSeconds = engine::time::Now() - launchTime;
    attempt.wallSeconds =
        std::chrono::duration<float>(std::chrono::steady_clock::now() - launchWallTime).count();
    attempt.kills = *kills;
    attempt.healthLeft = std::max(health.currentHealth, 0.0f);
    attempt.progress = CarController::Instance->Progress;
    attempt.partsLost = partsAtLaunch - FittedParts();
}

void Player::Leave(const Attempt& attempt) {
    // Long enough for the coins to land, and for Next to be armed.
    hand.Wait(3.0f);
    onSight(attempt.level, "result");

    const auto level = LevelManager::Instance;
    hand.Tap(WayOut(attempt.outcome).Owner());
    // Waits on the manager of the level being left, since `Instance` could by then refer to that
    // of the next scene.
    hand.WaitFor("the next scene", [level] { return !level; });
}

}  // namespace playthrough
