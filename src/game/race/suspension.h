#pragma once

#include "engine/scene/component.h"

/// At the launch, matches the wheels' springs to the vehicle that has been built, so that every vehicle rides
/// at the same height whatever its weight and its number of wheels. It sits on the vehicle's body.
class Suspension : public engine::Component {
public:
    float sag = 0.12f;         ///< How far the springs give on level road.
    float compression = 0.3f;  ///< The most that a wheel can rise.
    float extension = 0.1f;    ///< The most that it can drop.

protected:
    void OnFirstFrame() override;

private:
    void FitSprings();
};
