#pragma once

#include "game/vehicle/part.h"

class CarController;
class HealthBlock;

/// What the cockpit and the blocks share: health of their own, which shows, and a wobble.
class BodyPart : public Part {
public:
    // Found in the first frame.
    engine::Ref<CarController> carController;
    engine::Ref<HealthBlock> healthBlock;

    /// Shows a hit that has left this share of the health.
    void UpdateDamageEffect(float ratio);
    void ShowDeathEffect();

protected:
    void OnFirstFrame() override;
    virtual void OnHealthIsZero() { ShowDeathEffect(); }

private:
    void Wobble();
};
