#pragma once

#include "engine/scene/scene_object.h"

class Slot;

namespace content {

struct PartEntry;

/// The badge on a tab or card with something that the player has not seen.
engine::SceneObject& AddNewMark(engine::SceneObject& parent, glm::vec2 position);
/// A card, 300 by 290, with its price button 82 below its centre.
Slot& AddPartCard(engine::SceneObject& pane, glm::vec2 position, const PartEntry& entry);
/// Fills the cockpit's pane, which covers the canvas.
void AddCockpitOffer(engine::SceneObject& pane);

}  // namespace content
