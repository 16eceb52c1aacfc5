#pragma once

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/core/static.h"
#include "engine/scene/component.h"

namespace engine {
class Widget;
}

/// A cursor that floats above a finger held on a touch area, so that the finger does not hide what it points
/// at. Its object follows the finger, and is anchored at the centre of a canvas with a scaler.
class TouchPointToActionPointConverter : public engine::Component {
public:
    static inline engine::Ref<TouchPointToActionPointConverter> Instance;
    static inline engine::Static<glm::vec2> targetMousePos;  ///< The cursor's tip, in screen pixels.
    static inline engine::Static<bool> isPressed;  ///< Whether the hold has outlasted `activationDelay`.

    engine::Ref<engine::Widget> pointer;  ///< The cursor, a child.
    float offsetToHeightRatio = 0.18f;    ///< Canvas heights from the finger up to the cursor.
    float maxSpeedLimit = 0.0f;           ///< Canvas units a second at which it follows a held finger.
    float activationDelay = 0.5f;         ///< Game seconds.
    glm::vec2 initialMousePosition;       ///< Where the tip starts, as fractions of the screen.
    /// Hides the cursor, and freezes both outputs.
    bool inputDisabled = false;

    engine::Event<bool> onInputStateChanged;  ///< With whether input is now enabled.
    /// Raised every frame while input is enabled: whether to show an indicator, and how full.
    engine::Event<bool, float> onInputIndicatorProgressChange;

    static void SetInputEnabled(bool enabled);

    glm::vec2 ConvertMouseSpaceToUISpace(glm::vec2 v) const;
    glm::vec2 ConvertUISpaceToMouseSpace(glm::vec2 v) const;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void OnFrame() override;

    void TimeHold(bool holding);
    void Follow(float maxSpeed);

    engine::Ref<engine::Widget> rectTrans;
    glm::vec2 scaledExtraOffsetForCuttingEdge;  ///< From the finger up to the tip, in canvas units.
    float reverseScaleFactor = 1.0f;            ///< Canvas units to a pixel.
    glm::vec2 canvasCentreDifference;           ///< Half the screen, in canvas units.
    float inputTimer = 0.0f;
};
