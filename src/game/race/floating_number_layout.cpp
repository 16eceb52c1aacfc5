/*
 * Places a new box by trying sideways shifts in a fixed order and taking the first that is free.
 */
#include "game/race/floating_number_layout.h"

#include <algorithm>

namespace floating_number_layout {
namespace {

// The comparisons are strict, so boxes that merely share an edge do not overlap.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

engine::Rect Around(glm::vec2 centre, glm::vec2 size) {
    return {centre - size * 0.5f, centre + size * 0.5f};
}

glm::vec2 PlaceClearOf(glm::vec2 wanted, glm::vec2 size, std::span<const engine::Rect> taken) {
    // For a width of 40 the step is 48, and the places tried are 0, 48, -48, 96, -96, 144 and -144
    // from the wanted one.
    const float step = size.x + kGap;
    for (int shift = 0; shift <= kMostShifts; ++shift) {
        for (const int side : {1, -1}) {
            const glm::vec2 place = wanted + glm::vec2(step * float(side * shift), 0.0f);
            const engine::Rect box = Around(place, size);
            if (std::ranges::none_of(taken, [&](const engine::Rect& other) { return Overlap(box, other); }))
                return place;
            // Without a shift both sides are the same place.
            if (shift == 0) break;
        }
    }
    return wanted;
}

}  // namespace floating_number_layout
