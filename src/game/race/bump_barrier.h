#pragma once

#include "game/garage/wheel.h"

/// Decides who gets over a bump. Every wheel's collider is the same sphere, so the bump's shape cannot: the
/// collider on this object stands in the way of a vehicle whose front wheels are too small, and of no other.
class BumpBarrier : public engine::Component {
public:
    WheelLevel minimumWheelLevel = WheelLevel::Basic;

    /// Whether it stood in the racing vehicle's way in the last physics step.
    bool HoldsVehicle() const;

private:
    void OnPhysicsStep() override;
    void OnCollisionStay(const engine::Collision& contact) override;

    bool touched = false;        ///< In the step that is being simulated.
    bool touchedBefore = false;  ///< In the one before.
};
