/*
 * Keeps a balance and a lifetime total in saved values and raises events as they are written. The
 * public methods initialise the wallet before they touch those values, directly or through
 * `Currency`. Balance writes go through `SetCurrency`, which stores first and raises afterwards.
 */
#include "modules/lifecycle/currency_data_manager.h"

#include <cmath>

#include "engine/core/log.h"
#include "foundation/helpers/number_text.h"

namespace {

constexpr const char* kBalanceKey = "CURRENCY";
constexpr const char* kEarningsKey = "CURRENCY_EARNED_OVER_LIFETIME";

// Without this check a NaN would pass the `before < value` test in `DeductCurrency` and be saved
// as the balance.
bool IsAmount(double value) {
    if (std::isfinite(value)) return true;
    engine::log::Error("The wallet cannot take {} coins", value);
    return false;
}

}  // namespace

void CurrencyDataManager::Initialize() {
    if (_isInitialized) return;
    _currencyEarnedOverLifetime.emplace(kEarningsKey, 0.0);
    _currency.emplace(kBalanceKey, 0.0);
    // The getters below call `Initialize` again, and without the flag they would recurse without
    // end.
    _isInitialized = true;

    // Only now, so that a listener may use the wallet.
    OnCurrencyEarnerOverLifeTimeChanged.Raise(CurrencyEarnedOverLifetime());
    OnCurrencyChangedEvent.Raise(Currency());
}

double CurrencyDataManager::Currency() {
    Initialize();
    return NumberText::FiniteAmount(_currency->GetData(), kBalanceKey);
}

double CurrencyDataManager::CurrencyEarnedOverLifetime() {
    Initialize();
    return NumberText::FiniteAmount(_currencyEarnedOverLifetime->GetData(), kEarningsKey);
}

void CurrencyDataManager::AddCurrency(double value) {
    if (!IsAmount(value)) return;
    const double before = Currency();
    const double after = before + value;
    SetCurrency(after);

    // The total is read after `SetCurrency` has raised its event, so coins added by a listener
    // there are kept in it.
    const double earned = CurrencyEarnedOverLifetime() + value;
    _currencyEarnedOverLifetime->SetData(earned);
    OnCurrencyEarnerOverLifeTimeChanged.Raise(earned);

    if (after > before) OnCurrencyIncreasedEvent.Raise(before, after);
}

bool CurrencyDataManager::DeductCurrency(double value) {
    if (!IsAmount(value)) return false;
    const double before = Currency();
    // The comparison is strict, so 50 can be taken from 50, which leaves 0.
    if (before < value) return false;

    const double after = before - value;
    SetCurrency(after);
    // Deducting 0 succeeds and raises the change event, but not this one.
    if (after < before) OnCurrencyDecreasedEvent.Raise(before, after);
    return true;
}

void CurrencyDataManager::ResetCurrency() {
    Initialize();
    SetCurrency(0.0);
}

void CurrencyDataManager::SetCurrency(double balance) {
    _currency->SetData(balance);
    OnCurrencyChangedEvent.Raise(balance);
}
