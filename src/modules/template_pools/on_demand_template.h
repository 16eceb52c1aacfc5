#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object_template.h"

/// Draws one of its templates by weight, from those that a level allows. It instantiates nothing.
class OnDemandTemplate : public engine::Component {
public:
    struct Item {
        engine::ObjectTemplate obstacleTemplate;
        int requiredLevel = 0;
        float spawnProbability = 1.0f;  ///< A weight.
    };
    using Templates = std::vector<engine::ObjectTemplate>;

    static inline engine::Ref<OnDemandTemplate> Instance;  ///< The one created last.

    bool spawnOnExactLevel = false;  ///< Otherwise an item is also allowed above its required level.
    std::vector<Item> items;

    /// One of the templates in `among`, or of all without it. Empty when none is allowed at `level`.
    engine::ObjectTemplate GetObject(const std::optional<Templates>& among = {}, int level = 0) const;
    /// Whether `GetObject` has anything to give.
    bool CanDraw(const std::optional<Templates>& among, int level) const;

protected:
    void OnCreate() override { Instance = this; }

private:
    std::vector<Item> Candidates(const std::optional<Templates>& among, int level) const;
};
