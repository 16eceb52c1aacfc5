#pragma once

#include "engine/core/curve.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

class AssembleStatPanel;
class BlockCounterPanel;
class HealthBlockMaster;
class SpeedBlockMaster;

namespace engine {
class Button;
class Canvas;
class Label;
}  // namespace engine

namespace Tab {
class Tabs;
}

/// The interface of the build screen.
class AssembleCanvas final : public engine::Component {
public:
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<Tab::Tabs> tabs;
    engine::Ref<engine::Button> startButton;
    engine::Ref<engine::SceneObject> blockCounterPanel;  ///< Optional.
    engine::Ref<BlockCounterPanel> blockCounter;
    engine::Ref<engine::Label> _notEnoughMoneyText;
    engine::Curve _tweenCurve = engine::Curve::Constant(1.0f);  ///< How red that text is during its flash.
    engine::Ref<engine::Label> blockCounterText;
    engine::Ref<engine::SceneObject> turnArrowPanel;  ///< The hint that the vehicle can be turned.
    engine::Ref<engine::SceneObject> wheelPrompt;     ///< Optional.
    engine::Ref<engine::Button> OKButton;             ///< The wheel prompt's.
    engine::Ref<AssembleStatPanel> statPanel;
    engine::Ref<SpeedBlockMaster> speedBlockMaster;  ///< The vehicle's, whose drive force the counters show.
    engine::Ref<HealthBlockMaster> healthBlockMaster;  ///< The vehicle's, whose health the counters show.

    /// Shows the count, has the car work out its drive force and health anew, and shows those.
    void UpdateCounters(int blockCount, int blockLimit);

    /// Does nothing while the button is disabled.
    void ShowStartButton();
    void HideStartButton();
    void EnableStartButton();
    void DisableStartButton();
    /// In canvas units from the centre of the screen.
    glm::vec3 StartButtonPosition() const;

    void ShowWheelPrompt();
    void HideWheelPrompt();
    void OnOKButton() { HideWheelPrompt(); }

    void ShowBlockCounter();
    void HideBlockCounter();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTransactionSucceed(bool success);

    engine::TweenHandle _colorFlashTween;
    engine::TweenHandle _colorFlashDelayTween;
    bool startButtonEnable = true;
};
