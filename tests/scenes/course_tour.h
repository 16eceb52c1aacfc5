#pragma once

namespace test {

/// Builds the bare course of a level, counted from 1, with a camera that travels it at 60 units a second.
void BuildCourseTour(int level);

}  // namespace test
