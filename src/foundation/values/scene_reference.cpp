/*
 * Passes scene loads on to SceneTransitionController, with settings from the reference itself or
 * from a shared SceneVariable. VariableInUse makes that choice anew at each call, for the name as
 * well as for the load.
 */
#include "foundation/values/scene_reference.h"

#include "foundation/scheduling/scene_transition_controller.h"

void SceneVariable::LoadScene(engine::Listener<float> OnUpdatingProgression, engine::Listener<> OnSceneLoaded,
                              float initalDelayToInvokeOnSceneLoaded) const {
    SceneTransitionController::LoadScene(sceneName, std::move(OnUpdatingProgression),
                                         std::move(OnSceneLoaded), animationSpeedForLoadingBar,
                                         initalDelayToInvokeOnSceneLoaded, loadSceneMode);
}

const std::string& SceneReference::SceneName() const {
    const SceneVariable* variable = VariableInUse();
    return variable ? variable->sceneName : sceneName;
}

void SceneReference::LoadScene(engine::Listener<float> OnUpdatingProgression,
                               engine::Listener<> OnSceneLoaded, float animationSpeedForLoadingBar,
                               float initalDelayToInvokeOnSceneLoaded) const {
    // Looked up once and kept, because each lookup of a missing variable warns again. The
    // listeners are moved in one branch or the other, so neither is used after its move.
    if (const SceneVariable* variable = VariableInUse()) {
        variable->LoadScene(std::move(OnUpdatingProgression), std::move(OnSceneLoaded),
                            initalDelayToInvokeOnSceneLoaded);
    } else {
        // No load mode is passed here, so the callee's own choice applies.
        SceneTransitionController::LoadScene(sceneName, std::move(OnUpdatingProgression),
                                             std::move(OnSceneLoaded), animationSpeedForLoadingBar,
                                             initalDelayToInvokeOnSceneLoaded);
    }
}
