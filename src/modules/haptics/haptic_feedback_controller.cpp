/*
 * Keeps the vibration switch as 1 or 0 in the saved preferences and reads it afresh at every tap,
 * so a change counts from the next tap on.
 */
#include "modules/haptics/haptic_feedback_controller.h"

#include "engine/storage/preferences.h"
#include "foundation/helpers/single_instance.h"
#include "modules/haptics/vibration.h"

bool HapticFeedbackController::IsHapticFeedbackEnabled() const {
    // A missing entry reads as 1; a stored value other than 1 reads as off.
    return engine::Prefs().GetInt(IS_HAPTIC_FEEDBACK_ENABLED, 1) == 1;
}

void HapticFeedbackController::EnableHapticFeedback() {
    engine::Prefs().SetInt(IS_HAPTIC_FEEDBACK_ENABLED, 1);
}

void HapticFeedbackController::DisableHapticFeedback() {
    engine::Prefs().SetInt(IS_HAPTIC_FEEDBACK_ENABLED, 0);
}

void HapticFeedbackController::TapVibrate() {
    if (IsHapticFeedbackEnabled()) gameplay::Vibration::Vibrate();
}

void HapticFeedbackController::OnCreate() {
    BecomeLastingInstance(Instance, *this);
}
