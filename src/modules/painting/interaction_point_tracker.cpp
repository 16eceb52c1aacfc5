/*
 * Moves the brush visuals toward the spot being worked on, or toward the pointer when there is
 * none. Trackers enter a shared list when created and leave it when destroyed, and the static
 * calls pass each report on to that list. A report sets new targets and then goes part of the way
 * to them.
 */
#include "modules/painting/interaction_point_tracker.h"

#include "engine/camera/camera.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "modules/camera/cam_keep.h"
#include "modules/input/action_pointer.h"

namespace TROV {

void InteractionPointTracker::ReportWork(bool active, const engine::RayHit& rch) {
    for (const auto& tracker : *allTrackers) tracker->Follow(active, rch);
}

void InteractionPointTracker::UpdateVisual(bool enable) {
    const auto trackers = *allTrackers;  // Showing a visual runs hooks, which may add or remove trackers.
    for (const auto& tracker : trackers) {
        if (tracker) tracker->Show(enable);
    }
}

void InteractionPointTracker::OnCreate() {
    // Taken from the visual itself, so that `Show` can tell from its first call whether anything
    // changes.
    isActive = visualRoot->IsActiveSelf();
    allTrackers->emplace_back(this);
    targetScale = ogScale = GetTransform().LocalScale();
    targetPosition = GetTransform().Position();
    targetRotation = GetTransform().Rotation();
}

void InteractionPointTracker::OnDestroy() {
    std::erase(*allTrackers, engine::Ref(this));
}

void InteractionPointTracker::Follow(bool active, const engine::RayHit& hit) {
    const engine::Ref<engine::Camera> camera = CamKeep::main();
    if (!camera) return;

    const engine::Transform& eye = camera->GetTransform();
    // Taken from the original scale each time, as the multiplier would otherwise compound from
    // frame to frame.
    targetScale = ogScale * scaleMult;
    targetPosition =
        active ? hit.point
               : camera->ScreenToWorld({*TouchPointToActionPointConverter::targetMousePos, idleDistance});
    // On a surface it looks into it, against the normal; when idle it looks away from the camera.
    targetRotation = engine::LookRotation(active ? -hit.normal : targetPosition - eye.Position(), eye.Up());
    // At a rate of 20 and a frame of 0.01 seconds, this covers a fifth of the remaining gap, so
    // the motion eases out.
    Approach(lerpRate * engine::time::Delta());
}

void InteractionPointTracker::Show(bool enable) {
    if (isActive == enable) return;
    isActive = enable;
    visualRoot->SetActive(enable);
    // A hidden tracker still gets its targets from `Follow`, so the jump leads to the latest ones.
    if (enable) Approach(1.0f);
}

void InteractionPointTracker::Approach(float fraction) const {
    engine::Transform& transform = GetTransform();
    transform.SetLocalScale(engine::Lerp(transform.LocalScale(), targetScale, fraction));
    transform.SetPose(engine::Lerp(transform.Position(), targetPosition, fraction),
                      engine::Slerp(transform.Rotation(), targetRotation, fraction));
}

}  // namespace TROV
