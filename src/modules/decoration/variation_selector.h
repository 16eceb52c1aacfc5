#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

struct ElementChance {
    engine::Ref<engine::SceneObject> element;
    float chance = 0.0f;  ///< A weight, relative to the others.
};

/// Shows one of several variants of a decoration, drawn by weight, and hides the rest.
class VariationSelector final : public engine::Component {
public:
    bool reSelectOnStart = false;
    std::string templateSelectionID;  ///< The group that it belongs to.
    std::vector<ElementChance> templateOdds;

    void SelectTemplate() const;

protected:
    void OnFirstFrame() override;
};

/// Has the selectors of one group, on its object and the active ones below, draw again.
class SceneObjectVariationRandomizer final : public engine::Component {
public:
    std::string templateSelectionID;

    void RandomizeSelections() const;
};
