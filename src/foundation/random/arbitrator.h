#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/scene/object_template.h"

/// Something that can be spawned, with its limits. A limit of 0 or less is none.
struct SpawnPriority {
    engine::ObjectTemplate item;
    float probability = 0.0f;  ///< A weight.
    int minPresence = 0;
    int maxPrseence = 0;
    int maxSpawn = 0;
    int currentPresence = 0;  ///< Counted up by the arbitrator, which never counts down.
    int totalSpawn = 0;

    bool IsPresenceBelowNeededStockLevel() const { return currentPresence < minPresence; }
    bool IsOutOfStock() const { return maxSpawn > 0 && totalSpawn >= maxSpawn; }
    bool IsTooManyAlready() const { return maxPrseence > 0 && currentPresence >= maxPrseence; }
};

namespace Arbitrator {

/// Of the entries within their limits, the first that is below its minimum, or else a weighted pick. It is
/// counted as spawned. Null, after an error in the log, when none is within its limits.
SpawnPriority* GetSpawnSelection(std::span<SpawnPriority> priorities);

}  // namespace Arbitrator

/// Draws characters so that over time each comes up as often as its probability says.
class PseudoRandomArbitrator {
public:
    /// The probabilities should add up to 1. The multiplier says how hard a deviation is corrected.
    PseudoRandomArbitrator(const std::vector<std::pair<char16_t, float>>& baseProbabilities,
                           float pseudoMultiplier);

    /// '?', after an error in the log, for a draw beyond the sum of the probabilities.
    char16_t Arbitrate();

private:
    struct ProbabilityCase {
        char16_t id;
        float baseProbability;
        float currentProbability = 0.0f;  ///< Of the latest draw.
        float occurances = 0.0f;
    };

    void SetCurrentProbabilities();
    std::vector<float> CurrentProbabilities() const;

    std::vector<ProbabilityCase> data;
    float totalOccurances = 0.0f;
    float pseudoM;
};
