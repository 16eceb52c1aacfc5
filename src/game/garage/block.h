#pragma once

#include "game/garage/part.h"

class CarController;
class HealthBlock;

/// A piece of the vehicle's body, which carries health and whatever is fitted to its cells.
class Block final : public Part {
public:
    engine::Ref<CarController> carController;
    engine::Ref<HealthBlock> healthBlock;
    bool isCritical = false;  ///< Its health is gone: it has fallen, or waits to.
};
