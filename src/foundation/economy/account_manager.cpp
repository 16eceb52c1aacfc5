#include "foundation/economy/account_manager.h"

#include <cmath>
#include <stdexcept>

#include "engine/scene/scene_object.h"
#include "foundation/scheduling/stepped_routines.h"

using enum CoreEnums::ValueChangedState;

/// Lives in the animation's frame, which is destroyed however the routine ends.
struct AccountManager::CurrencyType::CutOffGuard {
    engine::Ref<CurrencyType> currency;

    ~CutOffGuard() {
        if (currency) currency->CutOff();
    }
};

AccountManager::CurrencyType::CurrencyType(std::string nameOfCurrency, double defaultCurrencyValue)
    : _nameOfCurrency(std::move(nameOfCurrency)),
      _accountBalance("AM_Currency_" + _nameOfCurrency, defaultCurrencyValue),
      _targetedAccountBalance(GetCurrentBalance()) {}

void AccountManager::CurrencyType::SetNewTargetForAccountBalance(double amount) {
    _balanceState = amount == 0.0 ? VALUE_UNCHANGED : amount > 0.0 ? VALUE_INCREASED : VALUE_DECREASED;
    _targetedAccountBalance += amount;
}

engine::Routine AccountManager::CurrencyType::AnimationForChangingAccountBalance(
    float animationDuration, engine::Curve animationCurve) {
    isAnimationRunning = true;
    CutOffGuard guard{this};
    const engine::Until nextStep = EveryStep(kFineStep);
    const int steps = StepsIn(animationDuration, kFineStep);
    for (int step = 0; step < steps; ++step) {
        const float time = float(step) * kFineStep / animationDuration;
        const double share = animationCurve.IsEmpty() ? time : animationCurve.At(time);
        const double balance = GetCurrentBalance();
        SetNewBalance(balance + (_targetedAccountBalance - balance) * share);
        co_await nextStep;
    }
    guard.currency = {};
    Finish();
}

void AccountManager::CurrencyType::InvokeOnBalanceChangingEvent(
    double amount, CoreEnums::ValueChangedState balanceState) const {
    OnBalanceChangingEvent.Raise(amount, balanceState);
}

void AccountManager::CurrencyType::InvokeOnBalanceChangeEndEvent(
    double amount, CoreEnums::ValueChangedState balanceState) const {
    OnBalanceChangingEndEvent.Raise(amount, balanceState);
}

void AccountManager::CurrencyType::SetNewBalance(double amount) {
    _accountBalance.SetData(amount);
    InvokeOnBalanceChangingEvent(amount, _balanceState);
}

void AccountManager::CurrencyType::Finish() {
    // First, so that a change made by a listener gets an animation of its own.
    isAnimationRunning = false;
    const double reached = _targetedAccountBalance;
    const CoreEnums::ValueChangedState state = _balanceState;
    SetNewBalance(reached);
    InvokeOnBalanceChangeEndEvent(reached, state);
}

void AccountManager::CurrencyType::CutOff() {
    if (std::exchange(isAnimationRunning, false)) _accountBalance.SetData(_targetedAccountBalance);
}

void AccountManager::AddBalance(double amount, int currency) {
    CurrencyType& account = currencyTypes.at(currency);
    account.SetNewTargetForAccountBalance(amount);
    if (account.IsAnimationRunning()) return;
    if (!Owner().IsActive()) return account.Finish();

    const auto& info = InfoOf(currency);
    StartRoutine(
        account.AnimationForChangingAccountBalance(info.currencyAnimationDuration, info.animationCurve));
}

bool AccountManager::DeductBalance(double amount, int currency) {
    const CurrencyType& account = currencyTypes.at(currency);
    if (std::isfinite(amount) && account.GetCurrentBalance() >= amount &&
        account._targetedAccountBalance >= amount) {
        AddBalance(-amount, currency);
        return true;
    }
    engine::log::Error("Insufficient Balance!!");
    return false;
}

void AccountManager::OnBalanceChangingEvent(BalanceEvent::Listener OnBalanceChanging, int currency) {
    CurrencyType& account = currencyTypes.at(currency);
    account.OnBalanceChangingEvent.Add(std::move(OnBalanceChanging));
    account.InvokeOnBalanceChangingEvent(account.GetCurrentBalance(), VALUE_UNCHANGED);
}

void AccountManager::OnBalanceChangingEndEvent(BalanceEvent::Listener OnBalanceChangeEnd, int currency) {
    CurrencyType& account = currencyTypes.at(currency);
    account.OnBalanceChangingEndEvent.Add(std::move(OnBalanceChangeEnd));
    account.InvokeOnBalanceChangeEndEvent(account.GetCurrentBalance(), VALUE_UNCHANGED);
}

void AccountManager::OnBalanceChangeEvent(BalanceEvent::Listener OnBalanceChanging,
                                          BalanceEvent::Listener OnBalanceChangeEnd, int currency) {
    OnBalanceChangingEvent(std::move(OnBalanceChanging), currency);
    OnBalanceChangingEndEvent(std::move(OnBalanceChangeEnd), currency);
}

void AccountManager::OnCreate() {
    TakeInstanceRole();
    if (!accountManagerSettings) return engine::log::Error("The AccountManager has no settings");
    for (const auto& info : accountManagerSettings->listOfCurrencyInfos) {
        currencyTypes.emplace_back(info.enumName, info.currencydefaultAmount);
    }
}

void AccountManager::OnDestroy() {
    for (CurrencyType& account : currencyTypes) account.CutOff();
}

void AccountManager::TakeInstanceRole() {
    using enum CoreEnums::InstanceBehaviour;
    if (instanceBehaviour == Singleton && Instance) return engine::Destroy(Owner());
    if (instanceBehaviour != UseAsReference) Instance = this;
    if (instanceBehaviour == Singleton) engine::KeepAcrossScenes(Owner());
}

const AccountManagerSettings::CurrecnyInfo& AccountManager::InfoOf(int currency) const {
    if (!accountManagerSettings) throw std::out_of_range("The AccountManager has no settings");
    return accountManagerSettings->listOfCurrencyInfos.at(currency);
}
