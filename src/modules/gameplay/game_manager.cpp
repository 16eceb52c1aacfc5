/*
 * Runs the pause overlay and the game speed that goes with it, and refreshes the balance label. A
 * request passes only while the feature is on and no transition runs, and it starts a routine that
 * fades speed and overlay together. Both routines finish in `EndFade`, which lets the next request
 * in. `m_IsStateInputForPause` tells which of the two requests is due.
 */
#include "modules/gameplay/game_manager.h"

#include "engine/core/time.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/helpers/math_function.h"
#include "foundation/helpers/single_instance.h"

namespace gameplay {
namespace {

constexpr float kTimeToCallOffPause = 0.25f;
constexpr float kBackgroundOpacity = 0.8f;

}  // namespace

void GameManager::PreProcess() {
    if (IsGamePaused()) gameSpeed = 1.0f;
    m_CurrentGameSpeed = gameSpeed;
}

void GameManager::SetGameSpeed(float newGameSpeed) {
    gameSpeed = std::min(newGameSpeed, 1.0f);
}

void GameManager::RegisterEventOnChangingGameSpeec(engine::Listener<> listener) {
    if (!m_OnSpeedChangeEvent.Contains(listener)) m_OnSpeedChangeEvent.Add(std::move(listener));
}

void GameManager::EnableGamePauseFeature() {
    if (!isPauseFeatureEnabled) return;
    m_UserRequestForPauseAndResume = UserRequisitionForPauseAndResume::userRequestForPause;
    m_IsStateInputForPause = true;
    m_IsGamePausedFeaturedAllowed = true;
    m_IsForceResumeExecuted = false;
}

void GameManager::DisableGamePauseFeature() {
    if (isPauseFeatureEnabled) m_IsGamePausedFeaturedAllowed = false;
}

void GameManager::PauseGame() {
    // The request is noted even when it is refused, because `Pause` reads the latest one after its
    // short wait. That is how a resume calls off a pause that has not begun to fade.
    m_UserRequestForPauseAndResume = UserRequisitionForPauseAndResume::userRequestForPause;
    if (!AcceptsRequest() || !m_IsStateInputForPause) return;
    m_PauseStartingTime = engine::time::Now();
    m_PauseDuration = 0.0f;
    // The speed is saved before the fade, which overwrites `gameSpeed` and works out each of its
    // steps from this value.
    m_CurrentGameSpeed = gameSpeed;
    transparentBackground->blocksPointer = true;
    transparentBackground->Owner().SetActive(true);
    m_IsVisualStateControlleRunning = true;
    StartRoutine(Pause());
}

void GameManager::ResumeGame() {
    m_UserRequestForPauseAndResume = UserRequisitionForPauseAndResume::userRequestForResume;
    if (!AcceptsRequest() || m_IsStateInputForPause) return;
    transparentBackground->blocksPointer = false;
    m_IsVisualStateControlleRunning = true;
    StartRoutine(Resume());
}

void GameManager::OnCreate() {
    BecomeLastingInstance(Instance, *this);
    PreProcess();
}

void GameManager::OnFirstFrame() {
    if (!initialFinanceBoost || !IsBoostDue()) return;
    // The grant replaces the balance instead of adding to it. The flag is set afterwards, so an
    // interruption between the two leaves the grant due, not lost.
    StoreBalance(initialBoostAmount);
    engine::Prefs().SetInt(IS_FINANCIAL_BOOST_GIVEN, 1);
}

void GameManager::OnFrame() {
    // The time counts from the request, so it includes the wait and the fade: with a fade of 0.5
    // seconds, the first still frame reads about 0.75. After a resume the last value stays.
    if (IsGamePaused()) m_PauseDuration = engine::time::Now() - m_PauseStartingTime;
    if (coinText) coinText->text = MathFunction::GetCurrencyInFormat(GetInGameCurrency());
}

bool GameManager::IsBoostDue() const {
    const engine::Preferences& prefs = engine::Prefs();
    const int flag = prefs.GetInt(IS_FINANCIAL_BOOST_GIVEN, 0);
    // A stored flag reads the same with either default. A missing one gives 0 and then 1, and the
    // saved balance decides instead.
    const bool isReadable = flag == prefs.GetInt(IS_FINANCIAL_BOOST_GIVEN, 1);
    return isReadable ? flag == 0 : !prefs.Has(GetFormatedReferenceForStoringCurrency());
}

bool GameManager::AcceptsRequest() const {
    return m_IsGamePausedFeaturedAllowed && !m_IsVisualStateControlleRunning;
}

engine::Routine GameManager::Pause() {
    co_await engine::Seconds(kTimeToCallOffPause);
    if (m_UserRequestForPauseAndResume == UserRequisitionForPauseAndResume::userRequestForPause) {
        engine::Routine fading = Fade(0.0f, 1.0f, pauseSceneAppearDuration);
        co_await fading;
        // The loop in `Fade` stops short of its end value. This makes the speed exactly 0, which
        // `IsGamePaused` compares with.
        SetCover(1.0f);
        m_IsStateInputForPause = false;
    } else {
        transparentBackground->Owner().SetActive(false);
    }
    EndFade();
}

engine::Routine GameManager::Resume() {
    engine::Routine fading = Fade(1.0f, 0.0f, pauseSceneDisappearDuration);
    co_await fading;
    RunAt(m_CurrentGameSpeed);
    EndFade();
}

engine::Routine GameManager::Fade(float from, float to, float duration) {
    const float end = engine::time::Now() + duration;
    while (engine::time::Now() < end && !m_IsForceResumeExecuted) {
        // The share of time left leads from `to` back to `from`. Fading from 0 to 1 over 0.5
        // seconds with 0.125 left, the share is 0.25 and the cover 0.75. A duration of 0 never
        // gets here, so nothing is divided by it.
        SetCover(engine::Lerp(to, from, (end - engine::time::Now()) / duration));
        co_await engine::EndOfFrame();
    }
}

void GameManager::SetCover(float cover) {
    // From a saved speed of 0.8, a cover of 0.25 gives a speed of 0.6, a background alpha of 0.2
    // and a label alpha of 0.25.
    gameSpeed = m_CurrentGameSpeed * (1.0f - cover);
    TintOverlay(cover);
    InvokeRegisteredEvent();
}

void GameManager::TintOverlay(float cover) const {
    transparentBackground->color.a = cover * kBackgroundOpacity;
    pauseAndCounterText->color.a = cover;
    tapAnyWhereText->color.a = cover;
}

void GameManager::RunAt(float speed) {
    gameSpeed = speed;
    TintOverlay(0.0f);
    transparentBackground->Owner().SetActive(false);
    InvokeRegisteredEvent();
    m_IsStateInputForPause = true;
}

void GameManager::EndFade() {
    // A forced resume overrides whatever the routine has just set, and taking the flag makes it
    // count once. Every path of both routines must come through here, or `AcceptsRequest` would
    // refuse from then on.
    if (std::exchange(m_IsForceResumeExecuted, false)) RunAt(1.0f);
    m_IsVisualStateControlleRunning = false;
}

}  // namespace gameplay
