#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace engine {
class Label;
}

enum class BarTextStyle {
    NONE = 0,
    NUMBER = 1,      ///< "35"
    RATIO = 2,       ///< "35/100"
    PERCENTAGE = 3,  ///< "35%": the value itself, whatever the maximum.
};

/// A bar that glides to each new value at a fixed speed, with the value as text if wanted.
class BarUI : public engine::Component {
public:
    float perCentPerSec = 100.0f;     ///< Percent of the whole bar a second.
    float textUpdateInterval = 0.1f;  ///< The least game seconds between two texts while it glides.
    BarTextStyle textStyle = BarTextStyle::NONE;
    engine::FillMethod fillMethod = engine::FillMethod::Horizontal;
    int fillOrigin = 0;
    engine::Ref<engine::Image> barImage;
    engine::Ref<engine::Label> barText;           ///< Optional.
    engine::Ref<engine::SceneObject> rootObject;  ///< What `SetActive` shows and hides.
    engine::Ref<engine::SceneObject> barTextObj;  ///< Taken from `barText` when missing.
    /// When set, it gives the image's colour for every fill.
    std::function<engine::Color(const BarUI& bar, float fill)> colorLogic;

    /// Moves to `targetValue` out of `maxValue`; a maximum of 0 is an empty bar. `onExpectedToBeDone` runs
    /// when the bar should be there, even if another load has come between.
    void LoadValue(float targetValue, float maxValue, bool instant = false, bool textRounding = true,
                   std::function<void()> onExpectedToBeDone = {});
    /// Shows or hides the bar, and ends any glide.
    void SetActive(bool active, bool resetToZero = false);

    void SetBarFill(float fill);
    /// Throws `std::logic_error` for a text style that does not exist.
    void UpdateTextAndBar(float visible, float max, bool rounding);

    /// Where the bar is, or is heading.
    float ValueTarget() const { return valueTarget; }
    /// The target of the last load less the one before it.
    float LastChange() const { return lastChange; }
    /// The game time of the last load.
    float LastUpdateTime() const { return lastUpdateTime; }
    /// False before the first frame.
    bool IsActivated() const { return isActivated; }

protected:
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    void TakeTextObject();
    void JumpTo(float target, float max, bool rounding);
    void GlideTo(float target, float max, bool rounding);
    engine::Routine Glide(bool rounding);
    void StepGlide(bool rounding);

    float valueInitial = 0.0f;
    float valueVisible = 0.0f;
    float valueTarget = 0.0f;
    float valueMax = 0.0f;
    float startTime = 0.0f;
    float timeSpan = 0.0f;
    float lastTextUpdateTime = 0.0f;
    float lastChange = 0.0f;
    float lastUpdateTime = 0.0f;
    bool isActivated = false;
    engine::RoutineHandle runningRoutine;
};
