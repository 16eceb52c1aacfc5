#include "modules/lifecycle/currency_data_manager.h"

#include <cmath>

#include "engine/core/log.h"

namespace {

/// A saved amount that is not a number reads as none, or every price would seem affordable.
double Readable(double saved, std::string_view what) {
    if (std::isfinite(saved)) return saved;
    engine::log::Error("The saved {} {} is not a number", what, saved);
    return 0.0;
}

bool IsAmount(double value) {
    if (std::isfinite(value)) return true;
    engine::log::Error("The wallet cannot take {} coins", value);
    return false;
}

}  // namespace

void CurrencyDataManager::Initialize() {
    if (_isInitialized) return;
    _currencyEarnedOverLifetime.emplace("CURRENCY_EARNED_OVER_LIFETIME", 0.0);
    _currency.emplace("CURRENCY", 0.0);
    _isInitialized = true;

    // Only now, so that a listener may use the wallet.
    OnCurrencyEarnerOverLifeTimeChanged.Raise(CurrencyEarnedOverLifetime());
    OnCurrencyChangedEvent.Raise(Currency());
}

double CurrencyDataManager::Currency() {
    Initialize();
    return Readable(_currency->GetData(), "balance");
}

double CurrencyDataManager::CurrencyEarnedOverLifetime() {
    Initialize();
    return Readable(_currencyEarnedOverLifetime->GetData(), "lifetime's earnings");
}

void CurrencyDataManager::AddCurrency(double value) {
    if (!IsAmount(value)) return;
    const double before = Currency();
    const double after = before + value;
    SetCurrency(after);

    const double earned = CurrencyEarnedOverLifetime() + value;
    _currencyEarnedOverLifetime->SetData(earned);
    OnCurrencyEarnerOverLifeTimeChanged.Raise(earned);

    if (after > before) OnCurrencyIncreasedEvent.Raise(before, after);
}

bool CurrencyDataManager::DeductCurrency(double value) {
    if (!IsAmount(value)) return false;
    const double before = Currency();
    if (before < value) return false;

    const double after = before - value;
    SetCurrency(after);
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
