#include "modules/template_pools/on_demand_template.h"

#include "engine/core/random.h"
#include "foundation/helpers/math_function.h"

engine::ObjectTemplate OnDemandTemplate::GetObject(const std::optional<Templates>& among, int level) const {
    Templates candidates;
    std::vector<float> weights;
    for (const Item& item : items) {
        const bool allowed = spawnOnExactLevel ? item.requiredLevel == level : item.requiredLevel <= level;
        if (!allowed || (among && std::ranges::count(*among, item.obstacleTemplate) == 0)) continue;
        candidates.push_back(item.obstacleTemplate);
        weights.push_back(item.spawnProbability);
    }
    if (candidates.size() == 1) return candidates.front();

    const std::vector<PriorityBound> bands = MathFunction::GetPriorityBound(weights);
    const float roll = engine::random::Value();
    for (std::size_t i = bands.size(); i-- > 0;) {
        if (bands[i].lowerPriority <= roll && roll < bands[i].higherPriority) return candidates[i];
    }
    return {};
}
