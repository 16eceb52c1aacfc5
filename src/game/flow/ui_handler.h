#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Button;
class Image;
class Label;
class Widget;
}  // namespace engine

class FailureHandler;
class SuccessHandler;

/// The level's HUD. What is marked optional may be left unset, and is then never shown.
class UIHandler : public engine::Component {
public:
    engine::Ref<engine::Label> levelText;          ///< Optional.
    engine::Ref<engine::SceneObject> progressBar;  ///< Optional.
    engine::Ref<engine::Image> progressBarFiller;
    engine::Ref<engine::Widget> handle;          ///< Slides along the filler, anchored at its centre.
    engine::Ref<engine::SceneObject> healthBar;  ///< Optional.
    engine::Ref<engine::Image> healthBarFiller;
    engine::Ref<engine::Transform> restartPanel;  ///< Unfolds along x from the scale that it has.
    engine::Ref<engine::Button> yesButton;
    engine::Ref<engine::Button> noButton;
    engine::Ref<engine::Transform> backToShopPanel;  ///< Unfolds along y from the scale that it has.
    engine::Ref<engine::Button> shopButton;
    engine::Ref<SuccessHandler> successHandler;
    engine::Ref<FailureHandler> failureHandler;
    engine::Ref<engine::Button> resetButton;  ///< Optional.

    /// Offers a restart to a player who is stuck.
    void ShowRestartPanel();
    void HideRestartPanel();
    /// Sends the player back to the build screen, by way of a restart.
    void ShowBackToShopPanel();

    void ShowProgressBar();
    void HideProgressBar();
    /// `progress` runs from 0 to 1.
    void UpdateProgressBar(float progress);

    void ShowHealthBar();
    void HideHealthBar();
    void UpdateHealthBar(float health);

    void ShowResetButton();
    void HideResetButton();

    void ShowSuccessPanel();
    void ShowFailurePanel();

    void UpdateLevelText();

protected:
    void OnFirstFrame() override;

private:
    void Restart();
    void EndDialogs();
    void BindOnce(engine::Button& button, void (UIHandler::*action)());
    engine::Routine GrowIn(engine::Ref<engine::SceneObject> panel);

    float progressbarWidth = 0.0f;
    bool resultShown = false;
    engine::TweenHandle restartUnfolding;
};
