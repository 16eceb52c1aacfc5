/*
 * Shows the hint by animator triggers and guards both ways with one flag, so repeated calls set no
 * second trigger. The touch handler is registered only for a hint that a touch may hide.
 */
#include "modules/hints/tutorial_controller.h"

#include "engine/animation/animator.h"
#include "modules/levels/level_tracker.h"

void TutorialController::ShowTutorial(bool hideOnTouch) {
    if (m_IsTutorialShowing) return;
    if (levelManagerReference && levelManagerReference->GetCurrentLevel() >= showTutorialUntillLevel) return;

    m_IsTutorialShowing = true;
    m_IsTutorialDisappearByUserInput = hideOnTouch;
    tutorialAnimator->SetTrigger("APPEAR");
    if (hideOnTouch) GlobalTouchController::Register(TouchHandlers());
}

void TutorialController::HideTutorial() {
    if (!m_IsTutorialShowing) return;
    m_IsTutorialShowing = false;
    tutorialAnimator->SetTrigger("DISAPPEAR");
    if (m_IsTutorialDisappearByUserInput) GlobalTouchController::Unregister(TouchHandlers());
}

void TutorialController::OnCreate() {
    if (!Instance) Instance = this;
}

// Registering and unregistering each build a new value here, so it has to name the same object and
// method every time.
GlobalTouchController::Handlers TutorialController::TouchHandlers() {
    return {.down = {this, &TutorialController::OnTouchDown}};
}
