#pragma once

#include "playthrough/hand.h"

class Part;

namespace playthrough {

/// Drags beside the vehicle until its base stands at this yaw, or stops turning. Throws `Stuck`.
void TurnBase(Hand& hand, float yaw);

/// A point at which a press takes hold of the fitted part, turning the base, by swipes beside the vehicle,
/// until one shows. Throws `Stuck` if no view of it has one.
glm::vec2 GripOn(Hand& hand, const Part& part);

/// Spends the coins: first on what the track ahead demands, then on a sturdier, better armed vehicle.
void ImproveVehicle(Hand& hand);

}  // namespace playthrough
