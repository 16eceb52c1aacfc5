/*
 * Moves a bar's fill and text to each loaded value, either at once or by a routine that steps once
 * a frame. The glide's state lies in fields and not in the routine, so a new load redirects a
 * running glide by rewriting them. valueVisible is what the bar shows now, and valueTarget is
 * where it will end. Hiding or disabling the bar finishes a glide on the spot.
 */
#include "modules/hud/bar_ui.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/ui/label.h"
#include "foundation/scheduling/centralizer.h"

namespace {

constexpr float kLongAgo = -100000.0f;
/// Game seconds after the end of a glide at which it counts as done.
constexpr float kDoneMargin = 0.01f;

float FillOf(float value, float max) {
    // Avoids dividing by zero; otherwise 35 of 100 gives 0.35.
    return max == 0.0f ? 0.0f : value / max;
}

std::string TextOf(BarTextStyle style, float visible, float max) {
    switch (style) {
        case BarTextStyle::NUMBER: return engine::ToText(visible);
        case BarTextStyle::RATIO: return engine::Format("{0}/{1}", visible, max);
        case BarTextStyle::PERCENTAGE: return engine::Format("{0}%", engine::RoundToInt(visible));
        default: throw std::logic_error("Undefined style");
    }
}

}  // namespace

void BarUI::LoadValue(float targetValue, float maxValue, bool instant, bool textRounding,
                      std::function<void()> onExpectedToBeDone) {
    TakeTextObject();
    // Taken before the target is overwritten, and from the old target, not from what is visible:
    // 70 loaded after 40 gives 30, even if the bar has only reached 20.
    lastChange = targetValue - valueTarget;
    lastUpdateTime = engine::time::Now();

    if (instant || !Owner().IsActive()) {
        JumpTo(targetValue, maxValue, textRounding);
        if (onExpectedToBeDone) onExpectedToBeDone();
        return;
    }

    GlideTo(targetValue, maxValue, textRounding);
    if (onExpectedToBeDone) {
        // Needs the timeSpan that GlideTo has just worked out.
        BehaviourExtender::Add_DelayedAct(this, std::move(onExpectedToBeDone), timeSpan + kDoneMargin);
    }
}

void BarUI::SetActive(bool active, bool resetToZero) {
    if (isActivated == active) return;
    isActivated = active;
    if (resetToZero) valueVisible = valueTarget = 0.0f;
    // Loading the current target again ends a glide and redraws the bar before it is shown. It
    // also sets lastChange to 0 and renews lastUpdateTime.
    LoadValue(valueTarget, valueMax, /*instant=*/true);
    rootObject->SetActive(active);
}

void BarUI::SetBarFill(float fill) {
    barImage->fillAmount = fill;
    if (colorLogic) barImage->color = colorLogic(*this, fill);
}

void BarUI::UpdateTextAndBar(float visible, float max, bool rounding) {
    SetBarFill(FillOf(visible, max));
    if (!barText) return;

    if (textStyle != BarTextStyle::NONE) {
        // Rounding touches the text alone: 34.6 of 100 reads "35/100" as a RATIO, while the fill
        // stays at 0.346.
        barText->text = rounding ? TextOf(textStyle, std::nearbyint(visible), std::nearbyint(max))
                                 : TextOf(textStyle, visible, max);
    }
    if (barTextObj) barTextObj->SetActive(textStyle != BarTextStyle::NONE);
}

void BarUI::OnFirstFrame() {
    barImage->fillMethod = fillMethod;
    barImage->fillOrigin = fillOrigin;
    TakeTextObject();
    isActivated = true;
}

void BarUI::OnDisable() {
    // A glide cut short here ends at its target, so the bar is not left halfway.
    if (barImage) LoadValue(valueTarget, valueMax, /*instant=*/true);
}

void BarUI::TakeTextObject() {
    if (!barTextObj && barText) barTextObj = barText->Owner();
}

void BarUI::JumpTo(float target, float max, bool rounding) {
    runningRoutine.Stop();
    valueVisible = valueTarget = target;
    valueMax = max;
    UpdateTextAndBar(target, max, rounding);
}

void BarUI::GlideTo(float target, float max, bool rounding) {
    // Brings valueVisible up to this moment with the old start, target and span. It must precede
    // the lines below, which overwrite them.
    if (valueVisible != valueTarget) StepGlide(rounding);

    valueInitial = valueVisible;
    valueTarget = target;
    valueMax = max;
    // From 20 to 70 of 100 the fill changes by 0.5, or 50 percent, which takes 0.5 seconds at 100
    // percent a second. Both fills use the new maximum.
    timeSpan = std::abs(FillOf(target, max) - FillOf(valueVisible, max)) * 100.0f / perCentPerSec;
    startTime = engine::time::Now();
    // Lets the next step write the text without waiting for the interval.
    lastTextUpdateTime = kLongAgo;
    // A running routine reads the new fields on its next frame, so a second one is not needed.
    if (!runningRoutine.IsRunning()) runningRoutine = StartRoutine(Glide(rounding));
}

engine::Routine BarUI::Glide(bool rounding) {
    while (engine::time::Now() < startTime + timeSpan) {
        StepGlide(rounding);
        co_await engine::NextFrame();
    }
    // Lands exactly on the target and writes the final text, whatever the last step reached and
    // however recent the last text is. A span of 0 comes straight here.
    valueVisible = valueTarget;
    UpdateTextAndBar(valueTarget, valueMax, rounding);
}

void BarUI::StepGlide(bool rounding) {
    const float now = engine::time::Now();
    // The span can be 0, as when the maximum is 0 and both fills are empty; the value then goes
    // straight to the target.
    valueVisible =
        engine::Lerp(valueInitial, valueTarget, timeSpan > 0.0f ? (now - startTime) / timeSpan : 1.0f);
    if (now > lastTextUpdateTime + textUpdateInterval) {
        UpdateTextAndBar(valueVisible, valueMax, rounding);
        lastTextUpdateTime = now;
    } else {
        SetBarFill(FillOf(valueVisible, valueMax));
    }
}
