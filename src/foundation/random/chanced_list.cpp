/*
 * Picks a position by walking the running sum of the weights up to a random draw.
 */
#include "foundation/random/chanced_list.h"

#include <numeric>

#include "engine/core/random.h"

std::optional<std::size_t> PositionReaching(std::span<const float> weights, float draw) {
    float sum = 0.0f;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (draw <= sum) return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> PickWeighted(std::span<const float> weights) {
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
    // Weights 1 and 3 have running sums 1 and 4, so a draw of 2.5 gives position 1. The total is
    // added up in the same order as those sums, so rounding doesn't set them apart.
    const auto picked = PositionReaching(weights, engine::random::Range(0.0f, total));
    if (!picked) engine::log::Error("Fallen Through!!");
    return picked;
}
