/*
 * Runs one scene transition as a routine. `LoadScene` refuses a request while `running` is set,
 * and otherwise starts `Load` inside `RunAlone`, which owns that flag. `Load` holds the scene's
 * activation back until the bar has filled and the load is ready, then lets it open, waits and
 * reports.
 */
#include "foundation/scheduling/scene_transition_controller.h"

#include "engine/core/maths.h"
#include "engine/core/static.h"
#include "foundation/scheduling/real_time_wait.h"

namespace {

constexpr float LOAD_READY_PERCENTAGE = engine::SceneLoad::kReady;
constexpr float kNearlyFull = 0.99f;
constexpr engine::Wait kBarStep = engine::RealSeconds(0.001f);
constexpr engine::Wait kPoll = engine::RealSeconds(0.033f);

engine::Static<bool> running;

struct Request {
    std::string sceneName;
    engine::LoadMode mode;
    float barSpeed;
    float delay;
    engine::Listener<float> onProgress;
    engine::Listener<> onLoaded;
};

// The request is taken by value so that the routine owns it after `LoadScene` has returned.
engine::Routine Load(Request request) {
    const auto load = engine::scenes::LoadInBackground(request.sceneName, request.mode);
    // Neither listener is called in this case, and `RunAlone` still clears the flag.
    if (!load) co_return;
    load->allowActivation = false;

    // Each step closes a share of the gap, so the bar nears 1 without having to reach it. At speed
    // 0.5 with the load ready it goes 0.5, 0.75, 0.875 and passes 0.99 on the seventh step.
    for (float animatedLerpValue = 0.0f; animatedLerpValue <= kNearlyFull;) {
        const float target = engine::Clamp01(load->progress / LOAD_READY_PERCENTAGE);
        animatedLerpValue = engine::Lerp(animatedLerpValue, target, request.barSpeed);
        request.onProgress(animatedLerpValue);
        co_await kBarStep;
    }
    request.onProgress(1.0f);

    while (load->progress < LOAD_READY_PERCENTAGE) co_await kPoll;
    load->allowActivation = true;
    co_await kPoll;

    // A delay under one millisecond is cut to zero and not awaited.
    if (const engine::Wait delay = WholeMilliseconds(request.delay); delay.seconds > 0.0f) co_await delay;
    request.onLoaded();
}

engine::Routine RunAlone(engine::Routine transition) {
    *running = true;
    // Without the catch, a listener that throws would leave `running` set and block later
    // transitions.
    try {
        co_await transition;
    } catch (...) {
        engine::log::CurrentException("Scene transition");
    }
    *running = false;
}

}  // namespace

namespace SceneTransitionController {

void LoadScene(std::string sceneName, engine::Listener<float> OnUpdatingProgression,
               engine::Listener<> OnSceneLoaded, float animationSpeedForLoadingBar,
               float initalDelayToInvokeOnSceneLoaded, engine::LoadMode loadSceneMode) {
    if (*running) {
        engine::log::Error(
            "Scene transition already running. Failed to take the request on new loaded scene : {}",
            sceneName);
        return;
    }
    engine::StartFreeRoutine(RunAlone(Load({
        .sceneName = std::move(sceneName),
        .mode = loadSceneMode,
        .barSpeed = animationSpeedForLoadingBar > 0.0f ? animationSpeedForLoadingBar : 1.0f,
        .delay = initalDelayToInvokeOnSceneLoaded,
        .onProgress = std::move(OnUpdatingProgression),
        .onLoaded = std::move(OnSceneLoaded),
    })));
}

bool IsSceneLoadOperationRunning() {
    return *running;
}

}  // namespace SceneTransitionController
