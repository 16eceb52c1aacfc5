/*
 * Keeps one static camera, replaced at each keeper's creation, which the release ray cast and the
 * billboards both fetch through main().
 */
#include "modules/camera/cam_keep.h"

#include "engine/core/log.h"
#include "foundation/extensions/ray_cast_extender.h"
#include "modules/input/input_wrapper.h"

namespace TROV {

engine::Ref<engine::Camera> CamKeep::main() {
    if (!kept) engine::log::Error("Camera not set");
    return kept;
}

bool CamKeep::DefaultRayCastOnMouseUp(engine::RayHit& rch, engine::LayerMask lm, float maxDist) {
    rch = {};
    // Tested before main() is called, so this method logs a missing camera only in a release
    // frame.
    if (!InputWrapper::IsUp()) return false;
    const auto camera = main();
    return camera && RayCastExtender::DoesRayHit(*camera, InputWrapper::Position(), rch, lm, maxDist);
}

void CamKeep::OnCreate() {
    kept = Owner().Get<engine::Camera>();
}

void CamBillBoarder::OnLateFrame() {
    if (const auto camera = CamKeep::main()) GetTransform().SetRotation(camera->GetTransform().Rotation());
}

}  // namespace TROV
