#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

/// What the two result panels share. Each starts inactive and acts when it is shown.
class ResultHandler : public engine::Component {
public:
    engine::Ref<engine::Label> message;  ///< Optional.

    /// Shows the text as a sum of money.
    void ShowMessage(const std::string& msg);
};

class SuccessHandler : public ResultHandler {
public:
    /// Game seconds for which Next ignores clicks after the panel has appeared.
    static constexpr float kNextDelay = 1.0f;

    engine::Ref<engine::Label> earnedText;  ///< Optional.
    engine::Ref<engine::Button> nextButton;

    void OnNextButtonClicked();
    void UpdateEarnedText(int value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ArmNextButton();
    void DisarmNextButton();
};

class FailureHandler : public ResultHandler {
public:
    engine::Ref<engine::Button> retryButton;

protected:
    void OnFirstFrame() override;

private:
    void Retry();
};
