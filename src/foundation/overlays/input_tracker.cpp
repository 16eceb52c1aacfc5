/*
 * Places a marker at the pointer each late frame, using a scale and centre worked out once on the
 * first frame.
 */
#include "foundation/overlays/input_tracker.h"

#include "engine/core/application.h"
#include "engine/input/input.h"
#include "foundation/levels/game_state_manager.h"

void InputTracker::OnFirstFrame() {
    if (Instance) return engine::Destroy(Owner());
    Instance = this;
    // A reference height of 1080 on a 3840 by 2160 screen gives 0.5, so the top right pixel corner
    // maps to (960, 540).
    reverseScaleFactor = canvasScaler->referenceResolution.y / engine::ScreenSize().y;
    canvasCentreDifference = engine::ScreenSize() * reverseScaleFactor * 0.5f;
    engine::KeepAcrossScenes(Owner());
}

void InputTracker::OnLateFrame() {
    target->Owner().SetActive(GameStateManager::Instance && GameStateManager::inGame());
    target->SetAnchoredPosition(ConvertMouseSpaceToUISpace(engine::input::PointerPosition()));
    targetImage->sprite = engine::input::IsPointerHeld() ? clickedSprite : releaasedSprite;
}
