#pragma once

#include <algorithm>
#include <iterator>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/core/random.h"
#include "foundation/helpers/value_types.h"

// Uniform draws from the engine's generator. Picking from an empty collection throws `std::out_of_range`.

namespace BasicExtensions {

inline float Random(Range range) {
    return engine::random::Range(range.min, range.max);
}
/// Draws x, then y, then z.
inline glm::vec3 Random(const Boundary& box) {
    return {Random(box.x), Random(box.y), Random(box.z)};
}

}  // namespace BasicExtensions

namespace CollectionExtensions {

template <class Collection>
int RandomIndex(const Collection& items) {
    if (std::empty(items)) throw std::out_of_range("Nothing to pick from");
    return engine::random::Range(0, int(std::size(items)));
}

template <class Collection>
std::ranges::range_value_t<Collection> Random(const Collection& items) {
    return items[RandomIndex(items)];
}

template <class T>
T RemoveRandom(std::vector<T>& items) {
    const auto picked = items.begin() + RandomIndex(items);
    T item = std::move(*picked);
    items.erase(picked);
    return item;
}

/// Draws from the engine's generator like everything else, so that a seeded run repeats.
template <class Collection>
void Shuffle(Collection& items) {
    const auto first = std::begin(items);
    for (int i = int(std::size(items)) - 1; i > 0; --i)
        std::iter_swap(first + i, first + engine::random::Range(0, i + 1));
}

inline void SetAll(std::span<int> items, int value) {
    std::ranges::fill(items, value);
}

}  // namespace CollectionExtensions
