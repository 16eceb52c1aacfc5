/*
 * Filters the items by level and by an optional list, then lets one random roll pick among the
 * weight bands of what remains; drawing and asking whether a draw is possible share that filter,
 * so both judge the same candidates.
 */
#include "modules/template_pools/on_demand_template.h"

#include "engine/core/random.h"
#include "foundation/helpers/math_function.h"

engine::ObjectTemplate OnDemandTemplate::GetObject(const std::optional<Templates>& among, int level) const {
    const std::vector<Item> candidates = Candidates(among, level);
    // A sole candidate skips the roll, so it can be drawn even with a weight of 0.
    if (candidates.size() == 1) return candidates.front().obstacleTemplate;

    std::vector<float> weights;
    for (const Item& item : candidates) weights.push_back(item.spawnProbability);
    const std::vector<PriorityBound> bands = MathFunction::GetPriorityBound(weights);
    const float roll = engine::random::Value();
    for (std::size_t i = bands.size(); i-- > 0;) {
        // Band i belongs to candidate i. A roll on an edge shared by two bands goes to the upper
        // one.
        if (bands[i].lowerPriority <= roll && roll < bands[i].higherPriority)
            return candidates[i].obstacleTemplate;
    }
    return {};
}

bool OnDemandTemplate::CanDraw(const std::optional<Templates>& among, int level) const {
    const std::vector<Item> candidates = Candidates(among, level);
    return candidates.size() == 1 ||
           std::ranges::any_of(candidates, [](const Item& item) { return item.spawnProbability > 0.0f; });
}

std::vector<OnDemandTemplate::Item> OnDemandTemplate::Candidates(const std::optional<Templates>& among,
                                                                 int level) const {
    std::vector<Item> candidates;
    for (const Item& item : items) {
        const bool allowed = spawnOnExactLevel ? item.requiredLevel == level : item.requiredLevel <= level;
        // No list admits every template, whereas a list that is present but empty admits none.
        const bool wanted = !among || std::ranges::count(*among, item.obstacleTemplate) > 0;
        if (allowed && wanted) candidates.push_back(item);
    }
    return candidates;
}
