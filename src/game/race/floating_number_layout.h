#pragma once

#include <span>

#include "engine/core/maths.h"

/// Floating numbers all rise along one path in the same time, so one shown beside another never meets it,
/// while one shown just below soon runs into it. A horde rammed at once therefore spreads its numbers
/// sideways.
namespace floating_number_layout {

inline constexpr float kGap = 8.0f;    ///< Canvas units between two numbers side by side.
inline constexpr int kMostShifts = 3;  ///< Widths to either side.

/// The box of `size` centred on `centre`.
engine::Rect Around(glm::vec2 centre, glm::vec2 size);

/// The centre nearest `wanted`, in whole widths to the right and then the left, for a box of `size` that
/// overlaps none of `taken`. When every such place is taken, `wanted` itself.
glm::vec2 PlaceClearOf(glm::vec2 wanted, glm::vec2 size, std::span<const engine::Rect> taken);

}  // namespace floating_number_layout
