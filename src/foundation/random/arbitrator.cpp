/*
 * Makes two kinds of weighted choice that take earlier results into account. GetSpawnSelection
 * filters entries by their limits and counts the result in the chosen entry, so the next call sees
 * it. PseudoRandomArbitrator recomputes its probabilities from its own counts before each draw.
 */
#include "foundation/random/arbitrator.h"

#include "engine/core/random.h"
#include "foundation/random/chanced_list.h"

namespace {

SpawnPriority* Choose(std::span<SpawnPriority> priorities) {
    ChancedList<SpawnPriority*> spawnList;
    for (SpawnPriority& entry : priorities) {
        if (entry.IsOutOfStock() || entry.IsTooManyAlready()) continue;
        // Order matters: the first entry short of its minimum wins outright, whatever its
        // probability, and the ones after it aren't looked at.
        if (entry.IsPresenceBelowNeededStockLevel()) return &entry;
        spawnList.Add(&entry, entry.probability);
    }
    return spawnList.Roll();
}

}  // namespace

// The result points into the caller's span, so it lasts only as long as that storage stays in
// place.
SpawnPriority* Arbitrator::GetSpawnSelection(std::span<SpawnPriority> priorities) {
    SpawnPriority* chosen = Choose(priorities);
    if (chosen) {
        ++chosen->currentPresence;
        ++chosen->totalSpawn;
    }
    return chosen;
}

PseudoRandomArbitrator::PseudoRandomArbitrator(
    const std::vector<std::pair<char16_t, float>>& baseProbabilities, float pseudoMultiplier)
    : pseudoM(pseudoMultiplier) {
    for (const auto& [id, probability] : baseProbabilities) data.push_back({id, probability});
}

char16_t PseudoRandomArbitrator::Arbitrate() {
    SetCurrentProbabilities();
    const auto picked = PositionReaching(CurrentProbabilities(), engine::random::Value());
    if (!picked) {
        engine::log::Error("We are in trouble here!!");
        return u'?';
    }
    // Counted only after a successful draw, so a '?' leaves the next probabilities as they were.
    ++data[*picked].occurances;
    ++totalOccurances;
    return data[*picked].id;
}

/// Until the first pick they are the base probabilities as they stand; after it they lean against what came
/// up more often than its share, and add up to 1.
void PseudoRandomArbitrator::SetCurrentProbabilities() {
    float total = 0.0f;
    for (ProbabilityCase& entry : data) {
        const float base = entry.baseProbability;
        entry.currentProbability =
            totalOccurances == 0.0f
                ? base
                : engine::Clamp01(base + pseudoM * (base - entry.occurances / totalOccurances));
        total += entry.currentProbability;
    }
    if (totalOccurances == 0.0f) return;
    // Clamping can push the total past 1. With bases 0.5, 0.3 and 0.2, a multiplier of 4 and one
    // pick of the first, the clamped values are 0, 1 and 1, which become 0, 0.5 and 0.5.
    for (ProbabilityCase& entry : data) entry.currentProbability /= total;
}

std::vector<float> PseudoRandomArbitrator::CurrentProbabilities() const {
    std::vector<float> current;
    for (const ProbabilityCase& entry : data) current.push_back(entry.currentProbability);
    return current;
}
