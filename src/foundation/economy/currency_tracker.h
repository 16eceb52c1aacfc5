#pragma once

#include "engine/scene/component.h"
#include "foundation/economy/framework_currency.h"

namespace engine {
class Label;
}

/// Shows one of the framework's balances, and counts up or down to each new one.
class CurrencyTracker final : public engine::Component {
public:
    engine::Ref<engine::Label> coinDisplayText;
    TROV::CurrencyType currencyType = TROV::CurrencyType::COIN;
    float timeToAnimate = 1.0f;  ///< Seconds.
    float stepTime = 0.05f;      ///< Game seconds between two texts, roughly.
    bool pauseExternal = false;  ///< Holds a count still, from its next step on.

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBalanceChanged();
    engine::Routine Count();
    void Show(double value);

    double savedValue = 0.0;
    double displayValue = 0.0;
    engine::RoutineHandle runningTextRoutine;
};
