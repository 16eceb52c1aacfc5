#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "foundation/persistence/saved_data.h"

/// The modules' saved wallet, with the total ever earned. It has nothing to do with the game's coins.
class CurrencyDataManager : public engine::Component {
public:
    engine::Event<double> OnCurrencyChangedEvent;            ///< After every write, and on initialisation.
    engine::Event<double, double> OnCurrencyIncreasedEvent;  ///< The old balance and the new.
    engine::Event<double, double> OnCurrencyDecreasedEvent;  ///< The old balance and the new.
    engine::Event<double> OnCurrencyEarnerOverLifeTimeChanged;

    /// Only the first call counts. The first use of the wallet makes it by itself.
    void Initialize();

    double Currency();
    double CurrencyEarnedOverLifetime();

    /// A negative value lowers the lifetime total too.
    void AddCurrency(double value);
    /// Refuses more than the balance.
    bool DeductCurrency(double value);
    /// Keeps the lifetime total.
    void ResetCurrency();

private:
    void SetCurrency(double balance);

    bool _isInitialized = false;
    std::optional<SavedData<double>> _currency;
    std::optional<SavedData<double>> _currencyEarnedOverLifetime;
};
