/*
 * Draws one weighted variant and shows it, either on the first frame or when a randomizer calls
 * the selectors that share its ID.
 */
#include "modules/decoration/variation_selector.h"

#include "engine/scene/scene_object.h"
#include "foundation/random/chanced_list.h"

void VariationSelector::SelectTemplate() const {
    ChancedList<engine::Ref<engine::SceneObject>> variants;
    for (const auto& [element, chance] : templateOdds) {
        // Everything is hidden before the draw, so if nothing is picked, no variant stays visible.
        element->SetActive(false);
        variants.Add(element, chance);
    }
    if (const auto picked = variants.Roll()) picked->SetActive(true);
}

void VariationSelector::OnFirstFrame() {
    if (reSelectOnStart) SelectTemplate();
}

void SceneObjectVariationRandomizer::RandomizeSelections() const {
    for (const auto& selector : Owner().GetAllInChildren<VariationSelector>()) {
        if (selector->templateSelectionID == templateSelectionID) selector->SelectTemplate();
    }
}
