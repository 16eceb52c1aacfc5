#pragma once

#include "playthrough/hand.h"

namespace playthrough {

/// Drags beside the vehicle until its base stands at this yaw, or stops turning. Throws `Stuck`.
void TurnBase(Hand& hand, float yaw);

/// Spends the coins: first on what the track ahead demands, then on a sturdier, better armed vehicle.
void ImproveVehicle(Hand& hand);

}  // namespace playthrough
