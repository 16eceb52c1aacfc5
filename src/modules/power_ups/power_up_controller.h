#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "foundation/scheduling/stepped_routines.h"

/// Counts down the power-ups of a table. An index out of range logs an error and does nothing.
class PowerUpController final : public engine::Component {
public:
    using Action = engine::Listener<>;

    struct PowerUp {
        std::string skillName;
        bool isStackable = false;  ///< Whether another activation adds its time instead of starting over.
        float durationOfPowerUp = 5.0f;     ///< Game seconds.
        float warningBeforeEndTime = 0.1f;  ///< Game seconds.

        // The state of the current activation.
        bool IsPreWarningEventTriggered = false;
        float remainingTimeForPowerUp = 0.0f;
        Action OnPreWarningForEndOfPowerUp;
        Action OnPowerUpEnd;

        bool IsActive() const { return remainingTimeForPowerUp > 0.0f; }
    };

    std::vector<PowerUp> powerUp;

    /// Calls `onStart` at once. The other two replace those of an earlier activation, and are called once.
    void ActivePowerUp(int index, const Action& onStart = {}, Action onPreWarning = {}, Action onEnd = {});
    bool IsPowerUpActive(int index) const { return CheckIndex(index) && powerUp[index].IsActive(); }
    /// Ends them all without a callback.
    void ResetPowerUp();

protected:
    void OnDisable() override;

private:
    bool CheckIndex(int index) const;
    engine::Routine RunLifeCycle();
    void CountDown(std::size_t index);

    bool m_IsPowerUpLifeCycleControllerRunning = false;
};
