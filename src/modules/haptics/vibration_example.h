#pragma once

#include "engine/scene/component.h"

namespace engine {
class TextField;
}

/// A panel for trying vibrations on a device. Text that is not a number logs an error and shakes nothing.
class VibrationExample : public engine::Component {
public:
    engine::Ref<engine::TextField> inputTime;     ///< Milliseconds.
    engine::Ref<engine::TextField> inputPattern;  ///< Milliseconds off and on, with commas between.
    engine::Ref<engine::TextField> inputRepeat;   ///< The index to repeat from, or -1.

    void TapVibrate();
    void TapVibrateCustom();
    void TapVibratePattern();
    void TapCancelVibrate();

    // A plain vibration motor has no such styles.
    void TapPopVibrate() {}
    void TapPeekVibrate() {}
    void TapNopeVibrate() {}
};
