/*
 * Checks where a number is placed when others already occupy the space, using rectangles alone and
 * no scene. Each case lists the taken rectangles and the place expected for a number wanted at the
 * origin.
 */
#include "game/race/floating_number_layout.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

using floating_number_layout::Around;
using floating_number_layout::PlaceClearOf;

TEST(FloatingNumberLayout, ANumberGoesBesideThoseStillRisingNearIt) {
    const glm::vec2 size{100.0f, 40.0f};
    const float step = size.x + floating_number_layout::kGap;
    const engine::Rect atWanted = Around({}, size);
    const engine::Rect toTheRight = Around({step, 0.0f}, size);
    const engine::Rect toTheLeft = Around({-step, 0.0f}, size);
    // One more than the height of 40, so it just misses a number at the origin.
    const engine::Rect farAbove = Around({0.0f, 41.0f}, size);
    std::vector<engine::Rect> everywhere;
    for (int shift = -floating_number_layout::kMostShifts; shift <= floating_number_layout::kMostShifts;
         ++shift)
        everywhere.push_back(Around({step * float(shift), 0.0f}, size));

    // The cases pin the order of the search: the wanted place, one step right, one step left, then
    // two steps right. Moves are sideways only. The rectangle at 30 blocks the first two places,
    // which leaves the left.
    const struct {
        const char* name;
        std::vector<engine::Rect> taken;
        glm::vec2 place;
    } cases[] = {
        {"alone", {}, {}},
        {"clear of one that it does not touch", {farAbove, toTheRight}, {}},
        {"to the right of one", {atWanted}, {step, 0.0f}},
        {"to the left of one a little to the right", {Around({30.0f, 10.0f}, size)}, {-step, 0.0f}},
        {"to the left of two", {atWanted, toTheRight}, {-step, 0.0f}},
        {"two widths off three", {atWanted, toTheRight, toTheLeft}, {2.0f * step, 0.0f}},
        {"where it was wanted when all is taken", everywhere, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const glm::vec2 place = PlaceClearOf({}, size, c.taken);
        EXPECT_FLOAT_EQ(place.x, c.place.x);
        EXPECT_FLOAT_EQ(place.y, c.place.y);
    }
}

}  // namespace
