/*
 * Counts delays down in game time. Each delay registers itself with `BatchedUpdate` at interval 1
 * while it is built, then loses the frame's length on each pass until it runs out or is cancelled.
 * Ending only sets a flag, and `DropFinished` later takes the flagged entries out of the list that
 * keeps the delays alive.
 */
#include "foundation/scheduling/central_delay.h"

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

CentralDelay::DelayInstance::DelayInstance(float delay, bool cancelOnSceneLoad, engine::Listener<> OnDelayEnd)
    : DelayInstance(delay, cancelOnSceneLoad, nullptr, std::move(OnDelayEnd)) {}

CentralDelay::DelayInstance::DelayInstance(float delay, bool cancelOnSceneLoad,
                                           engine::Listener<float> OnProgression,
                                           engine::Listener<> OnDelayEnd)
    : _remainingDelay(delay),
      _delay(delay),
      cancelOnSceneLoad(cancelOnSceneLoad),
      _OnProgression(std::move(OnProgression)),
      _OnDelayEnd(std::move(OnDelayEnd)) {
    // `BatchedUpdate::Instance` must be set before a delay is built.
    BatchedUpdate::Instance->RegisterToBatchedUpdate(this, 1);
}

void CentralDelay::DelayInstance::ForceUnregister() {
    // Set even when there is no `BatchedUpdate` left, so that the list can still drop this entry.
    finished = true;
    if (BatchedUpdate::Instance) BatchedUpdate::Instance->UnregisterFromBatchedUpdate(this);
}

void CentralDelay::DelayInstance::OnBatchedUpdate() {
    _remainingDelay -= engine::time::Delta();
    // With a delay of 2 and frames of 0.5 the listener hears 0.75, 0.5, 0.25 and 0, and the end
    // action follows in that fourth call.
    _OnProgression(_remainingDelay / _delay);
    if (_remainingDelay > 0.0f) return;
    // Comes before the end action, so that a listener that throws is not called again next frame.
    ForceUnregister();
    _OnDelayEnd();
}

void CentralDelay::CreateSingletonReference() {
    if (Instance) return;
    engine::SceneObject& object = engine::CreateObject("CentralDelay");
    engine::KeepAcrossScenes(object);
    Instance = object.Add<CentralDelay>();
}

std::shared_ptr<CentralDelay::DelayInstance> CentralDelay::SetDelay(float delay, bool cancelOnSceneLoad,
                                                                    engine::Listener<float> OnProgression,
                                                                    engine::Listener<> OnDelayEnd) {
    return _listOfDelayInstance.emplace_back(std::make_shared<DelayInstance>(
        delay, cancelOnSceneLoad, std::move(OnProgression), std::move(OnDelayEnd)));
}

void CentralDelay::OnCreate() {
    engine::scenes::OnUnloaded().Add(this, [this](const engine::Scene&) { CancelForSceneChange(); });
}

void CentralDelay::CancelForSceneChange() {
    // The loop only flags entries, since erasing here would invalidate its iterators.
    for (const auto& delay : _listOfDelayInstance) {
        if (delay->CancelOnSceneLoad()) delay->ForceUnregister();
    }
    DropFinished();
}

void CentralDelay::DropFinished() {
    std::erase_if(_listOfDelayInstance, [](const auto& delay) { return delay->IsFinished(); });
}
