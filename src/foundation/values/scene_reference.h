#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "foundation/values/references.h"

/// A data asset that names a scene and says how it is loaded.
struct SceneVariable {
    std::string sceneName;
    FloatReference animationSpeedForLoadingBar;
    engine::LoadMode loadSceneMode = engine::LoadMode::Single;

    const std::string& SceneName() const { return sceneName; }
    /// See `SceneTransitionController::LoadScene`.
    void LoadScene(engine::Listener<float> OnUpdatingProgression = {}, engine::Listener<> OnSceneLoaded = {},
                   float initalDelayToInvokeOnSceneLoaded = 0.0f) const;
};

/// A scene, named here or by a shared variable.
struct SceneReference : VariableLink<SceneVariable> {
    std::string sceneName;

    SceneReference() = default;
    explicit SceneReference(std::string value) : sceneName(std::move(value)) {}

    const std::string& SceneName() const;
    operator std::string() const { return SceneName(); }

    /// See `SceneTransitionController::LoadScene`. A variable brings its own bar speed and load mode.
    void LoadScene(engine::Listener<float> OnUpdatingProgression = {}, engine::Listener<> OnSceneLoaded = {},
                   float animationSpeedForLoadingBar = 1.0f,
                   float initalDelayToInvokeOnSceneLoaded = 0.0f) const;
};

/// A data asset in which designers keep a list of scenes.
struct SceneContainerAsset {
    std::vector<SceneReference> listOfScene;
};
