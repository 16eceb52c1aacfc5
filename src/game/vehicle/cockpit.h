#pragma once

#include "game/vehicle/body_part.h"

/// The core of the vehicle, at cell (0, 0).
class Cockpit final : public BodyPart {
public:
    int capacity = 0;  ///< The part count below which more can be fitted. Its own length counts.
};
