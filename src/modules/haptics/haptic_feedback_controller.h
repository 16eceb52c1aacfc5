#pragma once

#include <string_view>

#include "engine/scene/component.h"

/// The player's saved vibration switch, and the taps that respect it.
class HapticFeedbackController : public engine::Component {
public:
    static constexpr std::string_view IS_HAPTIC_FEEDBACK_ENABLED = "IS_HAPTIC_FEEDBACK_ENABLED";

    static inline engine::Ref<HapticFeedbackController> Instance;

    /// On until the player turns it off.
    bool IsHapticFeedbackEnabled() const;
    void EnableHapticFeedback();
    void DisableHapticFeedback();

    void TapVibrate();

    // Styles for devices with a haptic actuator. A plain vibration motor sits them out.
    void TapVibrateCustom() {}
    void TapVibratePattern() {}
    void TapCancelVibrate() {}
    void TapPopVibrate() {}
    void TapPeekVibrate() {}
    void TapNopeVibrate() {}

protected:
    void OnCreate() override;
};
