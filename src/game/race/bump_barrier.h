#pragma once

#include "game/garage/wheel.h"

/// Decides who gets over a bump. Every wheel's collider is the same sphere, so the bump's shape cannot: the
/// collider on this object stands in the way of a vehicle whose front wheels are too small, and of no other.
class BumpBarrier : public engine::Component {
public:
    WheelLevel minimumWheelLevel = WheelLevel::Basic;

private:
    void OnPhysicsStep() override;
};
