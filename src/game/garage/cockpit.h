#pragma once

#include "game/garage/part.h"

class CarController;
class HealthBlock;

/// The core of the vehicle, at cell (0, 0).
class Cockpit final : public Part {
public:
    int capacity = 0;  ///< The part count below which more can be fitted. Its own length counts.
    engine::Ref<CarController> carController;
    engine::Ref<HealthBlock> healthBlock;
};
