/*
 * Runs the camera rigs once in their phase, handing one chosen virtual camera to every director.
 */
#include "engine/camera/internal/camera_rig_system.h"

#include "engine/camera/camera_director.h"
#include "engine/camera/target_group.h"
#include "engine/camera/virtual_camera.h"

namespace engine {

void CameraRigSystem::Run(Phase phase) {
    if (phase != Phase::CameraRigs) return;
    for (const auto& group : groups) group->MoveToCentre();
    // A copy, because a camera's listeners may enable or destroy cameras.
    for (const auto& camera : Refs<VirtualCamera>(cameras)) {
        // A reference in the copy may have become empty through an earlier camera's listeners.
        if (camera) camera->Compose();
    }
    const Ref<VirtualCamera> live = HighestPriority();
    for (const auto& director : directors) director->Direct(live);
}

Ref<VirtualCamera> CameraRigSystem::HighestPriority() const {
    Ref<VirtualCamera> highest;
    for (const auto& camera : cameras) {
        // On equal priority the later one wins: of 10, 20 and 20, the third.
        if (!highest || camera->priority >= highest->priority) highest = camera;
    }
    return highest;
}

}  // namespace engine
