#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace gameplay {

/// Holds what the gameplay library's coin modules share: a game speed that a pause overlay fades, and their
/// balance. Neither has anything to do with the engine's time scale or with the game's wallet.
class GameManager : public engine::Component {
public:
    static constexpr std::string_view IN_GAME_CURRENCY_REFERENCE = "IN_GAME_CURRENCY_REFERENCE";
    static constexpr std::string_view IS_FINANCIAL_BOOST_GIVEN = "IS_FINANCIAL_BOOST_GIVEN";

    static inline engine::Ref<GameManager> Instance;

    bool initialFinanceBoost = false;  ///< Whether the balance is set to `initialBoostAmount`, once.
    int initialBoostAmount = 0;
    bool enableCurrencyForMultiLocation = false;  ///< Keeps the balance under a key that a reset spares.
    engine::Ref<engine::Label> coinText;          ///< Shows the balance; optional.

    bool isPauseFeatureEnabled = false;  ///< Whether pausing can be switched on. It needs the whole overlay.
    engine::Ref<engine::Image> transparentBackground;
    engine::Ref<engine::Label> pauseAndCounterText;
    engine::Ref<engine::Label> tapAnyWhereText;
    float pauseSceneAppearDuration = 0.0f;     ///< Game seconds.
    float pauseSceneDisappearDuration = 0.0f;  ///< Game seconds.

    /// Starts a stopped game at full speed.
    void PreProcess();
    float GetGameSpeed() const { return gameSpeed; }
    bool IsGamePaused() const { return gameSpeed == 0.0f; }
    /// At most 1. The listeners do not hear of it.
    void SetGameSpeed(float newGameSpeed);
    /// The listener hears of every step of a fade. One that is registered already is ignored.
    void RegisterEventOnChangingGameSpeec(engine::Listener<> listener);
    void InvokeRegisteredEvent() const { m_OnSpeedChangeEvent.Raise(); }
    /// Game seconds from the last pause request to the last frame that stood still.
    float GetPauseDuration() const { return m_PauseDuration; }

    void EnableGamePauseFeature();
    /// Does not undo a pause.
    void DisableGamePauseFeature();
    bool IsGamePauseFeatureEnabled() const { return m_IsGamePausedFeaturedAllowed; }
    /// Fades out after a moment, unless a resume is asked for within it.
    void PauseGame();
    /// Ignored during a fade.
    void ResumeGame();
    /// Cuts the running fade short, or else the next one, and goes on at speed 1.
    void ForceResume() { m_IsForceResumeExecuted = true; }

    std::string GetFormatedReferenceForStoringCurrency() const;
    /// A saved text that is no finite number logs an error and reads as 0.
    double GetInGameCurrency() const;
    void UpdateInGameCurrency(double t_CurrencyAmount);
    void DeductInGameCurrency(double t_CurrencyAmount) { UpdateInGameCurrency(-t_CurrencyAmount); }
    /// Credits the amount over so many game seconds. While another such credit runs, it is credited at once
    /// and the callback is not called.
    void UpdateInGameCurrencyAnimated(double t_CurrencyAmount, float t_AnimationDuration = 1.0f,
                                      engine::Listener<> t_OnAnimationFinished = {});
    /// Also makes the starting grant due again.
    void ResetInGameCurrency();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    enum class UserRequisitionForPauseAndResume { userRequestForPause, userRequestForResume };

    bool AcceptsRequest() const;
    engine::Routine Pause();
    engine::Routine Resume();
    engine::Routine Fade(float from, float to, float duration);
    /// `cover` runs from 0, for a game in full motion, to 1 for a paused one.
    void SetCover(float cover);
    void TintOverlay(float cover) const;
    void RunAt(float speed);
    void EndFade();

    void StoreBalance(double balance) const;
    /// Whether the flag reads 0. A flag that cannot be read only counts as 0 while no balance is saved.
    bool IsBoostDue() const;
    engine::Routine CreditGradually(double amount, float duration, engine::Listener<> onFinished);

    UserRequisitionForPauseAndResume m_UserRequestForPauseAndResume{};
    bool m_IsGamePausedFeaturedAllowed = false;
    bool m_IsForceResumeExecuted = false;
    bool m_IsVisualStateControlleRunning = false;
    bool m_IsStateInputForPause = false;  ///< Whether the next request that counts is a pause.
    float gameSpeed = 1.0f;
    float m_CurrentGameSpeed = 0.0f;  ///< What a resume restores.
    float m_PauseStartingTime = 0.0f;
    float m_PauseDuration = 0.0f;
    engine::Event<> m_OnSpeedChangeEvent;
    bool m_IsCurrencyAnimationRunning = false;
};

}  // namespace gameplay
