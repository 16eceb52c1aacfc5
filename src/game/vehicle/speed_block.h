#pragma once

#include "engine/scene/component.h"

/// What the cockpit, a block or a wheel adds to the vehicle's drive.
class SpeedBlock : public engine::Component {
public:
    float power = 0.0f;
    float weight = 0.0f;  ///< A negative weight carries that much of the other parts'.
};

/// The strength of a boost pad. It sits on the pad's trigger, which is tagged "Boost", or above it.
class SpeedModifier : public engine::Component {
public:
    float speedBuffChargeRate = 1.0f;     ///< Charge for each second on the pad.
    float maxBuffFromThisBooster = 1.0f;  ///< The pad cuts a higher charge down to this.
};
