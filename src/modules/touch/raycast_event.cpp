/*
 * Runs a repeating physics raycast on a batched update and announces start, hit and end through
 * events, which the component's own virtual reactions subscribe to while it is enabled. The update
 * itself is independent of enabling and runs until it is stopped or the component is destroyed.
 * The camera variant stores the latest touch position from the global touch controller and turns
 * it into a ray when the next cast asks for one.
 */
#include "modules/touch/raycast_event.h"

#include "engine/camera/camera.h"

namespace {

constexpr float kLongestInterval = 60.0f;

}  // namespace

void RaycastEvent::StartRayCasting() {
    _updateThreadForRayCasting.StartUpdate(_rayCastUpdateFrequency);
    OnRaycastingStartEvent.Raise();
}

void RaycastEvent::StopRaycasting() {
    _updateThreadForRayCasting.StopUpdate();
    OnRaycastingEndEvent.Raise();
}

void RaycastEvent::OnCreate() {
    _defaultRayCastingLayer = _rayCastingLayer;
    // With the default frequency of 0.5 the interpolation gives 60 - 59 * 0.5 = 30.5, which
    // truncates to one cast every 30 frames.
    _rayCastUpdateFrequency = engine::TruncateToInt(engine::Lerp(kLongestInterval, 1.0f, _rayCastFrequency));
}

void RaycastEvent::OnEnable() {
    OnRaycastingStartEvent.Add(this, &RaycastEvent::OnRaycastingStart);
    OnRaycastHitEvent.Add(this, &RaycastEvent::OnRaycastHit);
    OnRaycastingEndEvent.Add(this, &RaycastEvent::OnRaycastingEnd);
}

void RaycastEvent::OnDisable() {
    OnRaycastingStartEvent.Remove(this, &RaycastEvent::OnRaycastingStart);
    OnRaycastHitEvent.Remove(this, &RaycastEvent::OnRaycastHit);
    OnRaycastingEndEvent.Remove(this, &RaycastEvent::OnRaycastingEnd);
}

void RaycastEvent::Cast() {
    // A miss raises nothing, so listeners cannot tell it from a frame without a cast.
    if (const auto hit = engine::physics::CastRay(GetRay(), _maxDistanceForRay, _rayCastingLayer)) {
        OnRaycastHitEvent.Raise(*hit);
    }
}

void RaycastEventFromCamera::OnCreate() {
    RaycastEvent::OnCreate();
    _mainCameraReference = engine::Camera::Main();
}

void RaycastEventFromCamera::OnEnable() {
    RaycastEvent::OnEnable();
    OnRaycastingStartEvent.Add(this, &RaycastEventFromCamera::HookUpTouch);
    OnRaycastingEndEvent.Add(this, &RaycastEventFromCamera::ReleaseTouch);
    // Casting may have begun while this component was disabled, or gone on through a disable that
    // unregistered the handlers. No start event follows in either case, so the touch handlers are
    // hooked up here.
    if (IsRaycasting()) HookUpTouch();
}

void RaycastEventFromCamera::OnDisable() {
    RaycastEvent::OnDisable();
    OnRaycastingStartEvent.Remove(this, &RaycastEventFromCamera::HookUpTouch);
    OnRaycastingEndEvent.Remove(this, &RaycastEventFromCamera::ReleaseTouch);
    GlobalTouchController::Unregister(TouchHandlers());
}

engine::Ray RaycastEventFromCamera::GetRay() {
    // A camera that woke together with this component was not yet enabled at its creation.
    if (!_mainCameraReference) _mainCameraReference = engine::Camera::Main();
    return _mainCameraReference->ScreenRay(_touchPosition);
}

void RaycastEventFromCamera::HookUpTouch() {
    GlobalTouchController::Instance->EnableTouchController();
    GlobalTouchController::Register(TouchHandlers());
}

void RaycastEventFromCamera::ReleaseTouch() {
    GlobalTouchController::Unregister(TouchHandlers());
    GlobalTouchController::Instance->DisableTouchController(/*resetTouchEvents=*/false);
}

// Register and Unregister both get their handlers from here, so the two calls name the same object
// and methods.
GlobalTouchController::Handlers RaycastEventFromCamera::TouchHandlers() {
    return {.down = {this, &RaycastEventFromCamera::OnTouchDown},
            .held = {this, &RaycastEventFromCamera::OnTouch},
            .up = {this, &RaycastEventFromCamera::OnTouchUp}};
}

void RaycastEventFromCamera::OnTouchDown(glm::vec3 position, int /*index*/) {
    _touchPosition = position;
    _IsTouchingTheScreen = true;
}

void RaycastEventFromCamera::OnTouch(glm::vec3 position, int /*index*/) {
    _touchPosition = position;
}

void RaycastEventFromCamera::OnTouchUp(glm::vec3 position, int /*index*/) {
    _touchPosition = position;
    _IsTouchingTheScreen = false;
}
