#pragma once

#include "game/vehicle/wheel.h"

/// Decides who gets over a bump. Every wheel's collider is the same sphere, so the bump's shape cannot: the
/// collider on this object stands in the way of a vehicle whose front wheels are too small, and of no other.
class BumpBarrier : public engine::Component {
public:
    WheelLevel minimumWheelLevel = WheelLevel::Basic;

    /// Whether the racing vehicle stands still where it last ran against this. A body at rest soon sleeps,
    /// and then reports no more contacts, so a touch counts for a while.
    bool HoldsVehicle() const;

private:
    void OnPhysicsStep() override;
    void OnCollisionStay(const engine::Collision& contact) override;

    float touchedAt = -1e9f;  ///< Game time.
};
