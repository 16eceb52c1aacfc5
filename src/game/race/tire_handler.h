#pragma once

#include "engine/scene/component.h"

/// Spins the wheels, runs the treads and turns the front wheels while the race is on. It is only for show.
class TireHandler : public engine::Component {
private:
    void OnFrame() override;
};
