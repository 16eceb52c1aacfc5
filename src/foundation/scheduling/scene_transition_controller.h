#pragma once

#include <string>

#include "engine/scene/scene.h"

/// Loads a scene in the background behind a loading bar, one transition at a time.
namespace SceneTransitionController {

/// The scene opens once the bar has filled; `OnSceneLoaded` follows after the delay, in real seconds.
/// The bar closes `animationSpeedForLoadingBar` of its gap each frame, or all of it if that is 0 or less.
/// A request during a transition, its `OnSceneLoaded` included, is refused with an error.
void LoadScene(std::string sceneName, engine::Listener<float> OnUpdatingProgression = {},
               engine::Listener<> OnSceneLoaded = {}, float animationSpeedForLoadingBar = 1.0f,
               float initalDelayToInvokeOnSceneLoaded = 0.0f,
               engine::LoadMode loadSceneMode = engine::LoadMode::Single);

bool IsSceneLoadOperationRunning();

}  // namespace SceneTransitionController
