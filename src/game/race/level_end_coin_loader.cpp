/*
 * Listens for the level's end from its first frame on, then fills in the panel if the outcome is
 * the one it is for.
 */
#include "game/race/level_end_coin_loader.h"

#include "engine/core/format.h"
#include "engine/ui/label.h"
#include "foundation/progress/currency.h"
#include "game/flow/level_manager.h"
#include "game/race/player_effects_controller.h"

void LevelEndCoinLoader::OnFirstFrame() {
    LevelManager::Instance->onLevelEnded.Add(this, &LevelEndCoinLoader::OnLevelEnd);
}

void LevelEndCoinLoader::OnLevelEnd(bool success) {
    // A panel hears both outcomes. Without this check the panel for failure would pay the bonus on
    // success as well.
    if (success != onSuccess) return;
    cashEarned->text = engine::ToText(PlayerEffectsController::Instance->cashCollected);
    cashForLevelEnd->GetTransform().Parent()->Owner().SetActive(success);
    cashForLevelEnd->text = success ? engine::Format("+{0}", END_CASH) : "";
    if (success) Currency::Transaction(END_CASH, TransactionMode::Gradual);
}
