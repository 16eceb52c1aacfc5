#pragma once

#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "foundation/random/pseudo_chanced_list.h"

namespace engine {
class SceneObject;
}

struct ElementChance {
    engine::Ref<engine::SceneObject> element;
    float chance = 1.0f;
};

/// A data asset of weighted objects, drawn with few streaks.
class ChanceKeeper {
public:
    int pseudoSize = 10;           ///< How many picks are remembered.
    float pseudoStrength = 10.0f;  ///< How hard they count.
    std::vector<ElementChance> options;

    /// Starts afresh from the fields above.
    void Init();
    /// Empty, after an error in the log, until `Init` has been called.
    engine::Ref<engine::SceneObject> Roll();

private:
    std::optional<PseudoChancedList<engine::Ref<engine::SceneObject>>> clist;
};
