/*
 * Counts down a table of timed effects with one shared routine. ActivePowerUp stores an entry's
 * callbacks and time, then starts the routine unless the running flag shows that one is going. The
 * routine passes the entries to CountDown step after step until none has time left, and lowers the
 * flag.
 */
#include "modules/power_ups/power_up_controller.h"

#include "engine/scene/scene_object.h"

namespace {

/// Emptied first, so that the callback may activate its power-up again with new ones.
void CallOnce(PowerUpController::Action& callback) {
    engine::log::Guard("Power-up callback", std::exchange(callback, nullptr));
}

}  // namespace

void PowerUpController::ActivePowerUp(int index, const Action& onStart, Action onPreWarning, Action onEnd) {
    if (!CheckIndex(index)) return;
    onStart();

    PowerUp& entry = powerUp[index];
    entry.OnPreWarningForEndOfPowerUp = std::move(onPreWarning);
    entry.OnPowerUpEnd = std::move(onEnd);
    entry.IsPreWarningEventTriggered = false;
    // Leftover time counts only for a stackable entry that is still active: 2 s left and a
    // duration of 5 give 7, otherwise 5.
    const float carriedOver = entry.isStackable && entry.IsActive() ? entry.remainingTimeForPowerUp : 0.0f;
    entry.remainingTimeForPowerUp = carriedOver + entry.durationOfPowerUp;
    if (std::exchange(m_IsPowerUpLifeCycleControllerRunning, true)) return;
    StartRoutine(RunLifeCycle());
}

void PowerUpController::ResetPowerUp() {
    for (PowerUp& entry : powerUp) entry.remainingTimeForPowerUp = 0.0f;
}

bool PowerUpController::CheckIndex(int index) const {
    if (index >= 0 && index < std::ssize(powerUp)) return true;
    engine::log::Error("Invalid PowerUp Index");
    return false;
}

engine::Routine PowerUpController::RunLifeCycle() {
    const engine::Until nextStep = EveryStep(kFineStep);
    while (std::ranges::any_of(powerUp, &PowerUp::IsActive)) {
        for (std::size_t index = 0; index < powerUp.size(); ++index) CountDown(index);
        co_await nextStep;
    }
    m_IsPowerUpLifeCycleControllerRunning = false;
}

void PowerUpController::OnDisable() {
    // An inactive object's routines have been stopped.
    if (!Owner().IsActive()) m_IsPowerUpLifeCycleControllerRunning = false;
}

void PowerUpController::CountDown(std::size_t index) {
    PowerUp& entry = powerUp[index];
    if (entry.IsActive() && !entry.IsPreWarningEventTriggered &&
        entry.remainingTimeForPowerUp <= entry.warningBeforeEndTime) {
        // Set before the callback, which may activate the entry again and so clear the flag for
        // the new run.
        entry.IsPreWarningEventTriggered = true;
        CallOnce(entry.OnPreWarningForEndOfPowerUp);
    }
    // The warning callback may have reset the entry; going on would call the end callback despite
    // the reset.
    if (!entry.IsActive()) return;

    entry.remainingTimeForPowerUp -= kFineStep;
    if (!entry.IsActive()) CallOnce(entry.OnPowerUpEnd);
}
