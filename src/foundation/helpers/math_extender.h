#pragma once

#include <string>

/// The framework's small number routines.
namespace MathExtender {

/// `f1 / range`, clamped to [0, 1].
float ClampRatio(float f1, float range);
/// What is left of `range` after `f1`, as a ratio clamped to [0, 1].
float ClampInverseRatio(float f1, float range);
float MoveTowards(float f, float target, float step);

/// The nearest figure that looks round for its size: 1234 gives 1230, and 123456 gives 125000.
double IdleRounder(double value);
/// Short, with a suffix for each thousand: "999", "1.50K", "123K", "2.50B".
std::string IdleFormatter(double value);

}  // namespace MathExtender
