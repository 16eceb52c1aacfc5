#pragma once

#include "engine/scene/scene_object.h"

namespace Tab {
class Tabs;
}

namespace content {

/// Adds the part registry, and the tabs and cards that fill the bottom of the canvas. The lessons point at
/// fixed places on them.
Tab::Tabs& AddShop(engine::SceneObject& canvas);

}  // namespace content
