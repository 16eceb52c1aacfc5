#include "modules/lifecycle/currency_data_manager.h"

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
    return _currency->GetData();
}

double CurrencyDataManager::CurrencyEarnedOverLifetime() {
    Initialize();
    return _currencyEarnedOverLifetime->GetData();
}

void CurrencyDataManager::AddCurrency(double value) {
    const double before = Currency();
    const double after = before + value;
    SetCurrency(after);

    const double earned = CurrencyEarnedOverLifetime() + value;
    _currencyEarnedOverLifetime->SetData(earned);
    OnCurrencyEarnerOverLifeTimeChanged.Raise(earned);

    if (after > before) OnCurrencyIncreasedEvent.Raise(before, after);
}

bool CurrencyDataManager::DeductCurrency(double value) {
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
