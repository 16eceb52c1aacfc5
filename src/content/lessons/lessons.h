#pragma once

#include "content/levels/track.h"

namespace content {

/// Adds the lesson of the level scene with this number, if it has one, with its hints. The wheel lesson
/// also gets the plan's dead ends.
void AddLesson(int number, const LevelPlan& plan, const Track& track);

}  // namespace content
