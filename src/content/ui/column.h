#pragma once

#include "content/ui/widgets.h"

namespace content {

/// A group that stacks its children down from its top edge, `gap` apart, whenever they are added or resized.
engine::SceneObject& AddColumn(engine::SceneObject& parent, std::string name, Place place, float gap);

}  // namespace content
