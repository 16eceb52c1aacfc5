/*
 * Turns the level manager's end signal into the complete or failed event for the whole game, and
 * raises the started event at launch.
 */
#include "game/flow/level_announcer.h"

#include "game/flow/level_manager.h"
#include "modules/lifecycle/game_manager.h"

using Shared::GameManager;

void LevelAnnouncer::AnnounceLaunch() {
    GameManager::Raise(GameManager::Instance->OnLevelStartedEvent());
}

void LevelAnnouncer::OnFirstFrame() {
    LevelManager::Instance->onLevelEnded.Add(this, &LevelAnnouncer::AnnounceEnd);
}

void LevelAnnouncer::OnDestroy() {
    // Being destroyed in mid-level counts as a failure; outside play nothing is announced.
    if (GameManager::Instance && GameManager::Instance->IsPlayingTheLevel()) AnnounceEnd(/*completed=*/false);
}

void LevelAnnouncer::AnnounceEnd(bool completed) {
    const GameManager& manager = *GameManager::Instance;
    GameManager::Raise(completed ? manager.OnLevelCompleteEvent() : manager.OnLevelFailedEvent());
}
