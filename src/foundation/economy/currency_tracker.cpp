/*
 * Keeps a label in step with one balance. Enabling shows the balance at once and subscribes to its
 * changes; a change starts a routine that moves the shown number from where it stands to the new
 * balance. Stopping the old routine first keeps two counts from writing to the same label.
 */
#include "foundation/economy/currency_tracker.h"

#include "engine/core/time.h"
#include "engine/ui/label.h"
#include "foundation/helpers/math_extender.h"

void CurrencyTracker::OnEnable() {
    savedValue = TROV::Currency::Balance(currencyType);
    Show(savedValue);
    runningTextRoutine.Stop();
    TROV::Currency::coinMan().AddListner_BalanceChanged(currencyType,
                                                        {this, &CurrencyTracker::OnBalanceChanged});
}

void CurrencyTracker::OnDisable() {
    TROV::Currency::coinMan().RemoveListner_BalanceChanged(currencyType,
                                                           {this, &CurrencyTracker::OnBalanceChanged});
}

void CurrencyTracker::OnBalanceChanged() {
    savedValue = TROV::Currency::Balance(currencyType);
    runningTextRoutine.Stop();
    runningTextRoutine = StartRoutine(Count());
}

engine::Routine CurrencyTracker::Count() {
    // With 1 s and 0.05 s this makes 20 steps. A `stepTime` of 0 or less makes none, so the
    // balance appears at once.
    const int steps = stepTime > 0.0f ? engine::RoundToInt(timeToAnimate / stepTime) : 0;
    const double from = displayValue;
    float startTime = engine::time::RealNow();
    for (int step = 0; step < steps; ++step) {
        while (pauseExternal) {
            co_await engine::NextFrame();
            startTime += engine::time::Delta();
        }
        co_await engine::Seconds(timeToAnimate / static_cast<float>(steps));
        Show(engine::Lerp(from, savedValue, (engine::time::RealNow() - startTime) / timeToAnimate));
    }
    // Ends on the exact balance, whatever fraction the last step reached.
    Show(savedValue);
}

void CurrencyTracker::Show(double value) {
    displayValue = value;
    coinDisplayText->text = MathExtender::IdleFormatter(value);
}
