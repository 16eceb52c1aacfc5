/*
 * Animates the picture of the next part from its previous progress to its new one when a level is
 * won. The end event sets the starting picture and fill at once, and a routine then waits, fills
 * and lights the halo.
 */
#include "game/flow/unlock_progress_displayer.h"

#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/progress/level_loader.h"
#include "game/flow/level_manager.h"
#include "game/shop/part_registry.h"

namespace {

// A little below 1, so that rounding in the progress cannot withhold the halo.
constexpr float kFull = 0.99f;

}  // namespace

void UnlockProgressDisplayer::OnFirstFrame() {
    LevelManager::Instance->onLevelEnded.Add(this, &UnlockProgressDisplayer::OnLevelEnd);
}

void UnlockProgressDisplayer::OnLevelEnd(bool success) {
    if (!success) return;
    const UnlockData next = PartRegistry::Instance->GetUnlockData(LevelLoader::CurrentLevel());
    root->SetActive(next.picture != nullptr);
    if (!next.picture) return;

    halo->SetActive(false);
    bgImage->sprite = next.picture;
    fillImage->sprite = next.picture;
    ShowFill(next.previousProgress);
    StartRoutine(Fill(next.previousProgress, next.progress));
}

engine::Routine UnlockProgressDisplayer::Fill(float from, float to) {
    co_await engine::Seconds(fillDelay);
    // From 0.25 to 0.5 in 0.5 seconds, the rate is 0.5 per second.
    const float rate = (to - from) / fillTime;
    while (fillImage->fillAmount < to) {
        // MoveTowards stops exactly at the target, which ends the loop.
        ShowFill(engine::MoveTowards(fillImage->fillAmount, to, rate * engine::time::Delta()));
        co_await engine::NextFrame();
    }
    halo->SetActive(to > kFull);
}

void UnlockProgressDisplayer::ShowFill(float fill) const {
    fillImage->fillAmount = fill;
    percentageText->text = engine::Format("{0}%", engine::RoundToInt(fill * 100.0f));
}
