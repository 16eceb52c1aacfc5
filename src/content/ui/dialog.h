#pragma once

#include "content/ui/widgets.h"

namespace content {

/// A card with a titled ribbon across its top edge. `place` must have a size.
engine::SceneObject& AddRibbonCard(engine::SceneObject& parent, Place place, std::string title,
                                   engine::Color ribbonColor);

/// For the rows on a card.
inline constexpr engine::Color kRowColor = engine::Color::Hex(0xF3E4C4);

}  // namespace content
