#include "foundation/random/arbitrator.h"

#include <numeric>

#include "engine/core/random.h"
#include "foundation/random/chanced_list.h"

namespace {

SpawnPriority* Choose(std::span<SpawnPriority> priorities) {
    ChancedList<SpawnPriority*> spawnList;
    for (SpawnPriority& entry : priorities) {
        if (entry.IsOutOfStock() || entry.IsTooManyAlready()) continue;
        if (entry.IsPresenceBelowNeededStockLevel()) return &entry;
        spawnList.Add(&entry, entry.probability);
    }
    return spawnList.Roll();
}

}  // namespace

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
    const auto picked = PositionReaching(CurrentProbabilities(), engine::random::Value());
    if (!picked) {
        engine::log::Error("We are in trouble here!!");
        return u'?';
    }
    ++data[*picked].occurances;
    ++totalOccurances;
    return data[*picked].id;
}

std::vector<float> PseudoRandomArbitrator::CurrentProbabilities() const {
    std::vector<float> current;
    for (const ProbabilityCase& entry : data) current.push_back(entry.baseProbability);
    if (totalOccurances == 0.0f) return current;

    for (std::size_t i = 0; i < current.size(); ++i) {
        current[i] =
            engine::Clamp01(current[i] + pseudoM * (current[i] - data[i].occurances / totalOccurances));
    }
    const float total = std::accumulate(current.begin(), current.end(), 0.0f);
    for (float& probability : current) probability /= total;
    return current;
}
