#pragma once

#include <algorithm>
#include <deque>
#include <numeric>
#include <vector>

#include "engine/core/maths.h"
#include "foundation/random/chanced_list.h"

/// A weighted list that remembers its recent picks and leans against streaks or, with a negative
/// tightness, toward them. Its weights are meant to add up to 1.
template <class T>
class PseudoChancedList {
public:
    /// Empties the list. It will remember `size` picks; with 0 or less the weights never change.
    void Refresh(int size, float strength) {
        *this = {};
        pseudoSize = size;
        tightnessFactor = strength;
    }

    void Add(T item, float chance) {
        items.push_back(std::move(item));
        chances.push_back(chance);
        chancesOriginal.push_back(chance);
    }

    /// Scales the weights so that the base weights add up to 1.
    void Normalize() {
        const float total = std::accumulate(chancesOriginal.begin(), chancesOriginal.end(), 0.0f);
        if (total == 0.0f) return;
        for (float& chance : chances) chance /= total;
        for (float& chance : chancesOriginal) chance /= total;
    }

    /// An empty `T`, after an error in the log, when there is nothing to pick.
    T Roll() {
        const auto picked = PickWeighted(chances);
        if (!picked) return dummy;
        if (pseudoSize > 0) CorrectAfter(*picked);
        return items[*picked];
    }

    int count() const { return int(items.size()); }
    /// The weights of the next roll.
    const std::vector<float>& Chances() const { return chances; }

private:
    /// Grows to the full tightness as the history fills.
    float pseudoStrength() const {
        const float unfilled = float(pseudoSize - std::ssize(pseudoList)) / float(pseudoSize);
        return std::max(tightnessFactor, 0.0f) * (1.0f - unfilled);
    }
    float clusterStrength() const { return std::max(-tightnessFactor, 0.0f); }

    void CorrectAfter(std::size_t last) {
        if (std::ssize(pseudoList) == pseudoSize) pseudoList.pop_front();
        pseudoList.push_back(last);
        for (std::size_t i = 0; i < chances.size(); ++i) {
            const float share = float(std::ranges::count(pseudoList, i)) / float(pseudoList.size());
            chances[i] =
                engine::Clamp01(chancesOriginal[i] + pseudoStrength() * (chancesOriginal[i] - share));
        }
        chances[last] += clusterStrength();
    }

    int pseudoSize = 20;
    std::deque<std::size_t> pseudoList;  ///< The positions picked, oldest first.
    float tightnessFactor = 1.0f;
    std::vector<T> items;
    std::vector<float> chances;
    std::vector<float> chancesOriginal;
    T dummy{};  ///< What a roll that finds nothing gives.
};
