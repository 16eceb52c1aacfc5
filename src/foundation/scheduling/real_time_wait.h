#pragma once

#include <algorithm>
#include <cmath>

#include "engine/scene/routine.h"

/// A wait in wall time, cut down to whole milliseconds. A negative one counts as none.
inline engine::Wait WholeMilliseconds(float seconds) {
    return engine::RealSeconds(std::max(0.0f, std::trunc(seconds * 1000.0f)) / 1000.0f);
}
