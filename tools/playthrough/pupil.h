#pragma once

#include "playthrough/hand.h"

namespace playthrough {

/// Does exactly what the lesson's hand shows now. False when there is no hint, or it points at Start.
bool FollowHint(Hand& hand);

/// Follows the hints up to the launch, calling `beforeHint` ahead of each. Tells whether the lesson still
/// holds the controls, and leaves only Start to press. Throws `Stuck`.
bool FollowLesson(
    Hand& hand, const std::function<void()>& beforeHint = [] {});

}  // namespace playthrough
