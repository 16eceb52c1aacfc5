/*
 * Builds a card with a titled ribbon as its child, and returns the card for further content.
 */
#include "content/ui/dialog.h"

namespace content {

engine::SceneObject& AddRibbonCard(engine::SceneObject& parent, Place place, std::string title,
                                   engine::Color ribbonColor) {
    const float width = place.size.value().x;
    auto& card = AddPanel(parent, "Card", place, theme::kCard).Owner();
    // The ribbon is 110 wider than the card, so 600 gives 710.
    auto& ribbon =
        AddPanel(card, "Ribbon", {{0, -20}, {{width + 110, 210}}, anchor::kTop}, ribbonColor).Owner();
    AddLabel(ribbon, std::move(title), {{0, 4}, {{width, 170}}}, {.size = theme::kTitleSize});
    return card;
}

}  // namespace content
