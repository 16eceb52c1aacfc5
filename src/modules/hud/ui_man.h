#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "foundation/levels/game_state_manager.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

class BarUI;

/// The screens of the framework's level flow, which follow the states of `GameStateManager`. A creative build
/// shows no title, bar or end panel, and moves on from a success by itself.
class UIMan final : public engine::Component {
public:
    /// The one created last.
    static inline engine::Ref<UIMan> Instance;

    engine::Ref<engine::SceneObject> gamePanel;
    engine::Ref<engine::SceneObject> successPanel;
    engine::Ref<engine::SceneObject> failPanel;
    engine::Ref<engine::Button> restartButton;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Label> levelTitle;
    engine::Ref<engine::SceneObject> taptToStartTextObject;
    engine::Ref<engine::Button> continueButton;     ///< Ends the level as a success.
    float continuationWindowDelay = 1.2f;           ///< Game seconds from the end of a level to its panel.
    float continuationProgressRequirement = -1.0f;  ///< The progress above which the player may continue.
    engine::Ref<BarUI> progressionBar;
    engine::Ref<engine::Button> tapToStartButton;  ///< Without one, each level starts at once.

    engine::Event<> onContinueButtonClicked;
    engine::Event<> onSuccessShow;
    engine::Event<> onFailShow;

    void ShowSuccess();
    void ShowFail();

    /// Shows the bar, empty whatever the argument.
    void EnableProgression(float progress = 0.0f);
    /// From 0 to 1.
    void UpdateProgression(float progress);

protected:
    void OnCreate() override;

private:
    void FollowStates(IStateMateAccess<GameState>& states);
    void OnNewLevel();
    void OnTapToStart();
    void ShowGame();
    void OnContinue();
    void ShowEndPanel(engine::SceneObject& panel, const engine::Event<>& onShow);
};
