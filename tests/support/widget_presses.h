#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"
#include "support/test_engine.h"

namespace test {

/// The screen point at the centre of the object's rectangle.
glm::vec2 CentreOf(engine::SceneObject& widget);

/// Clicks there. It fails the test instead if a player's press would not reach the object.
void Click(TestEngine& game, engine::SceneObject& widget);
/// The same for the first active object of this name.
void Click(TestEngine& game, std::string_view name);

}  // namespace test
