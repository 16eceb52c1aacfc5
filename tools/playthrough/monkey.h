#pragma once

#include <cstdint>

#include "playthrough/hand.h"

namespace playthrough {

/// Presses and drags at random for this much game time.
void PlayAtRandom(Hand& hand, float seconds, std::uint64_t seed);

}  // namespace playthrough
