#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/log.h"

/// The first position at which the running sum of the weights reaches `draw`.
std::optional<std::size_t> PositionReaching(std::span<const float> weights, float draw);

/// A position drawn with a chance in proportion to its weight; none, after an error in the log, when there
/// are no weights or they are not numbers. A draw of exactly 0 picks the first even if it weighs nothing.
std::optional<std::size_t> PickWeighted(std::span<const float> weights);

/// Items with a weight each. A roll that finds nothing logs an error and gives an empty `T`.
template <class T>
class ChancedList {
public:
    int Count() const { return int(items.size()); }
    bool IsEmpty() const { return items.empty(); }

    void Add(T item, float chance) {
        items.push_back(std::move(item));
        chances.push_back(chance);
    }

    void Clear() {
        items.clear();
        chances.clear();
    }

    /// Unless the multiplier is negative, it then scales the weight of the item picked.
    T Roll(float chanceReformMultiplier = -1.0f) {
        const auto picked = PickWeighted(chances);
        if (!picked) return dummy;
        if (chanceReformMultiplier >= 0.0f) chances[*picked] *= chanceReformMultiplier;
        return items[*picked];
    }

    /// Takes the item picked out of the list.
    T RollOneShot() {
        const auto picked = PickWeighted(chances);
        if (!picked) return dummy;
        T item = std::move(items[*picked]);
        items.erase(items.begin() + *picked);
        chances.erase(chances.begin() + *picked);
        return item;
    }

    // These mean the first equal item, and log an error when there is none.
    void ResetChanceFor(const T& item, float chance) {
        if (const auto position = PositionOf(item)) chances[*position] = chance;
    }
    float GetChanceFor(const T& item) const {
        const auto position = PositionOf(item);
        return position ? chances[*position] : 0.0f;
    }

private:
    std::optional<std::size_t> PositionOf(const T& item) const {
        const auto found = std::find(items.begin(), items.end(), item);
        if (found != items.end()) return found - items.begin();
        engine::log::Error("Item not found");
        return std::nullopt;
    }

    std::vector<T> items;
    std::vector<float> chances;
    T dummy{};  ///< What a roll that finds nothing gives.
};
