/*
 * Keeps the balance as text in the preferences and credits amounts at once or bit by bit. No copy
 * is held in memory: each credit reads the saved number, adds to it and writes it back, so credits
 * that overlap a gradual one add up. A flag admits one gradual credit at a time.
 */
#include <cmath>
#include <utility>

#include "engine/core/format.h"
#include "engine/storage/preferences.h"
#include "foundation/scheduling/stepped_routines.h"
#include "modules/gameplay/game_manager.h"

namespace gameplay {

std::string GameManager::GetFormatedReferenceForStoringCurrency() const {
    return std::string(IN_GAME_CURRENCY_REFERENCE) + (enableCurrencyForMultiLocation ? "_" : "");
}

double GameManager::GetInGameCurrency() const {
    const std::string text = engine::Prefs().GetString(GetFormatedReferenceForStoringCurrency(), "0");
    const std::optional<double> balance = engine::ParseDouble(text);
    if (balance && std::isfinite(*balance)) return *balance;
    engine::log::Error("The saved balance \"{}\" is not a number", text);
    return 0.0;
}

void GameManager::UpdateInGameCurrency(double t_CurrencyAmount) {
    StoreBalance(GetInGameCurrency() + t_CurrencyAmount);
}

void GameManager::UpdateInGameCurrencyAnimated(double t_CurrencyAmount, float t_AnimationDuration,
                                               engine::Listener<> t_OnAnimationFinished) {
    if (m_IsCurrencyAnimationRunning) {
        UpdateInGameCurrency(t_CurrencyAmount);
        return;
    }
    m_IsCurrencyAnimationRunning = true;
    StartRoutine(CreditGradually(t_CurrencyAmount, t_AnimationDuration, std::move(t_OnAnimationFinished)));
}

void GameManager::ResetInGameCurrency() {
    if (!enableCurrencyForMultiLocation) StoreBalance(0.0);
    engine::Prefs().SetInt(IS_FINANCIAL_BOOST_GIVEN, 0);
}

void GameManager::StoreBalance(double balance) const {
    // A sum that overflows is refused here, and the balance saved before stays.
    if (!std::isfinite(balance)) {
        engine::log::Error("The balance cannot become {}", balance);
        return;
    }
    // This is the shortest text that reads back as the same number.
    engine::Prefs().SetString(GetFormatedReferenceForStoringCurrency(), fmt::to_string(balance));
}

engine::Routine GameManager::CreditGradually(double amount, float duration, engine::Listener<> onFinished) {
    // Lives in the routine's frame, so that a credit cut short still pays what it had left.
    struct Remainder {
        engine::Ref<GameManager> manager;
        double amount;

        void Pay() {
            if (!manager) return;
            // Emptying the reference before paying ensures that the destructor does not pay a
            // second time.
            std::exchange(manager, {})->UpdateInGameCurrency(amount);
        }
        ~Remainder() {
            // This must come before `Pay`, which empties the reference.
            if (manager) manager->m_IsCurrencyAnimationRunning = false;
            Pay();
        }
    } remaining{this, amount};

    const engine::Until nextStep = EveryStep(kFineStep);
    // With a duration of 0 or less the loop is skipped, and `Pay` below credits the whole amount
    // at once.
    for (float timeLeft = duration; timeLeft > 0.0f;) {
        co_await nextStep;
        timeLeft -= kFineStep;
        // The portion is a growing share of what is left. For 100 in four steps it is 25, 37.5,
        // 28.125 and 9.375. If the last step overshoots, the share exceeds 1: with 10 left and a
        // share of 1.2, 12 is credited and `Pay` takes the extra 2 back.
        const double portion = remaining.amount * (1.0f - timeLeft / duration);
        remaining.amount -= portion;
        UpdateInGameCurrency(portion);
    }
    remaining.Pay();
    // The destructor no longer does this, as `Pay` has emptied its reference. Clearing the flag
    // before the callback lets that start another gradual credit.
    m_IsCurrencyAnimationRunning = false;
    onFinished();
}

}  // namespace gameplay
