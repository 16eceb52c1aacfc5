#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"

/// Gives a stronger vehicle more drag. The drive forces that can be built differ sixfold, and top speeds that
/// did so too could not share a track. It sits on the vehicle's body.
class AirResistance : public engine::Component {
public:
    /// From `SpeedBlockMaster::carGeneratedForce` to the body's drag. The top speed is 20 times the one over
    /// the other.
    engine::Curve dragByForce;

private:
    void OnPhysicsStep() override;
};
