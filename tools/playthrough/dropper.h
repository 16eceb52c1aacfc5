#pragma once

#include <cstdint>

#include "playthrough/hand.h"

namespace playthrough {

/// What became of the drops in the garage.
struct DropTally {
    int drops = 0;     ///< Let go with the dragged part's picture over a place.
    int fitted = 0;    ///< Of those, the ones that fitted at that very place.
    int outside = 0;   ///< Let go with it over no place.
    int returned = 0;  ///< Of those, the ones that went back where they came from.
};

/// From a build screen with coins and room to spare, `count` times takes a part from the shop or the
/// vehicle and lets go where the middle of its picture lies within the outline of a place as drawn, at a
/// random point of it; as many times again it lets go where that middle lies over no place. Every wrong
/// outcome is described on the error stream.
DropTally TryDrops(Hand& hand, int count, std::uint64_t seed);

}  // namespace playthrough
