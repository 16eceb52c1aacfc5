#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "foundation/helpers/number_text.h"
#include "foundation/persistence/saved_data.h"

namespace engine {
class Sprite;
}

enum class AccountManagerCurrencyEnum { DEFAULT };

struct AccountManagerSettings {
    struct CurrecnyInfo {
        std::string enumName = "DEFAULT";   ///< Part of the saved key.
        std::string currencyName = "Cash";  ///< For the player.
        std::shared_ptr<engine::Sprite> currencyIcon;
        double currencydefaultAmount = 0.0;
        float currencyAnimationDuration = 0.1f;  ///< Game seconds.
        /// The share of the remaining gap that each step closes; linear when empty.
        engine::Curve animationCurve = engine::Curve::EaseInOut();
    };

    std::vector<CurrecnyInfo> listOfCurrencyInfos;

    int GetNumberOfAvailableCurrency() const { return static_cast<int>(listOfCurrencyInfos.size()); }
};

/// Saved balances that follow each change in small steps. A currency is named by its index in the settings;
/// any other index throws `std::out_of_range`.
class AccountManager final : public engine::Component {
public:
    using BalanceEvent = engine::Event<double, CoreEnums::ValueChangedState>;

    class CurrencyType : public engine::Referable {
    public:
        CurrencyType(std::string nameOfCurrency, double defaultCurrencyValue);

        BalanceEvent OnBalanceChangingEvent;
        BalanceEvent OnBalanceChangingEndEvent;

        const std::string& GetCurrencyName() const { return _nameOfCurrency; }
        /// What is saved, which lags behind the target during an animation.
        double GetCurrentBalance() const {
            return NumberText::FiniteAmount(_accountBalance.GetData(), "AM_Currency_" + _nameOfCurrency);
        }
        bool IsAnimationRunning() const { return isAnimationRunning; }

        /// Moves the target by `amount`, without starting an animation.
        void SetNewTargetForAccountBalance(double amount);
        /// If it is stopped early, the target is saved at once and no event is raised.
        engine::Routine AnimationForChangingAccountBalance(float animationDuration,
                                                           engine::Curve animationCurve);

        void InvokeOnBalanceChangingEvent(double amount, CoreEnums::ValueChangedState balanceState) const;
        void InvokeOnBalanceChangeEndEvent(double amount, CoreEnums::ValueChangedState balanceState) const;

    private:
        friend class AccountManager;
        struct CutOffGuard;

        void SetNewBalance(double amount);
        void Finish();
        void CutOff();

        std::string _nameOfCurrency;
        CoreEnums::ValueChangedState _balanceState = CoreEnums::ValueChangedState::VALUE_UNCHANGED;
        SavedData<double> _accountBalance;
        bool isAnimationRunning = false;
        double _targetedAccountBalance;
    };

    /// Set according to `instanceBehaviour`.
    static inline engine::Ref<AccountManager> Instance;

    CoreEnums::InstanceBehaviour instanceBehaviour = CoreEnums::InstanceBehaviour::UseAsReference;
    std::shared_ptr<AccountManagerSettings> accountManagerSettings;

    /// A running animation takes up the new target, and lasts no longer for it.
    void AddBalance(double amount, int currency);
    /// Refused, with an error in the log, unless both the saved balance and the target cover the amount.
    bool DeductBalance(double amount, int currency);

    double GetCurrentBalance(int currency) const { return currencyTypes.at(currency).GetCurrentBalance(); }
    const std::string& GetNameOfCurrency(int currency) const { return InfoOf(currency).currencyName; }

    // Each adds a listener, and then tells all listeners of that event the saved balance.
    void OnBalanceChangingEvent(BalanceEvent::Listener OnBalanceChanging, int currency);
    void OnBalanceChangingEndEvent(BalanceEvent::Listener OnBalanceChangeEnd, int currency);
    void OnBalanceChangeEvent(BalanceEvent::Listener OnBalanceChanging,
                              BalanceEvent::Listener OnBalanceChangeEnd, int currency);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void TakeInstanceRole();
    const AccountManagerSettings::CurrecnyInfo& InfoOf(int currency) const;

    std::deque<CurrencyType> currencyTypes;
};
