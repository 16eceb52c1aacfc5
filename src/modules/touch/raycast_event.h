#pragma once

#include "engine/physics/physics.h"
#include "foundation/scheduling/batched_update.h"
#include "foundation/values/references.h"
#include "modules/touch/global_touch_controller.h"

namespace engine {
class Camera;
}

/// Casts a subclass's ray every so many frames. Disabling it silences the subclass's reactions, but only
/// `StopRaycasting` or its destruction ends the casting.
class RaycastEvent : public engine::Component {
public:
    engine::Event<> OnRaycastingStartEvent;
    engine::Event<> OnRaycastingEndEvent;
    engine::Event<const engine::RayHit&> OnRaycastHitEvent;

    float _rayCastFrequency = 0.5f;  ///< From 0 for every 60th frame to 1 for every frame. Read at creation.
    engine::LayerMask _rayCastingLayer;
    FloatReference _maxDistanceForRay;

    bool IsRaycasting() const { return _updateThreadForRayCasting.IsUpdateThreadRunning(); }
    void StartRayCasting();
    void StopRaycasting();

    void ChangeLayerMask(engine::LayerMask layers) { _rayCastingLayer = layers; }
    /// Back to the mask that it was created with.
    void ResetLayerMask() { _rayCastingLayer = _defaultRayCastingLayer; }

protected:
    // An override must call these.
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { _updateThreadForRayCasting.StopUpdate(); }

    virtual engine::Ray GetRay() = 0;
    virtual void OnRaycastHit(const engine::RayHit& hit) = 0;
    virtual void OnRaycastingStart() = 0;
    virtual void OnRaycastingEnd() = 0;

private:
    void Cast();

    BatchedUpdateThread _updateThreadForRayCasting{[this] { Cast(); }};
    engine::LayerMask _defaultRayCastingLayer;
    int _rayCastUpdateFrequency = 1;  ///< Frames from one cast to the next.
};

/// Casts from the main camera through the place last touched. Starting it switches the touch dispatcher on,
/// and stopping it switches that off, for every listener.
class RaycastEventFromCamera : public RaycastEvent {
protected:
    bool IsTouchingTheScreen() const { return _IsTouchingTheScreen; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Ray GetRay() override;

private:
    void HookUpTouch();
    void ReleaseTouch();

    GlobalTouchController::Handlers TouchHandlers();
    void OnTouchDown(glm::vec3 position, int index);
    void OnTouch(glm::vec3 position, int index);
    void OnTouchUp(glm::vec3 position, int index);

    engine::Ref<engine::Camera> _mainCameraReference;
    glm::vec3 _touchPosition;
    bool _IsTouchingTheScreen = false;
};
