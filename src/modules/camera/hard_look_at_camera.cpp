#include "modules/camera/hard_look_at_camera.h"

#include "engine/camera/camera.h"
#include "engine/scene/scene_object.h"

void HardLookAtCamera::OnFrame() {
    // A camera of the same scene is not the main one yet while this is being created.
    if (!_mainCameraTransformReference) {
        const auto main = engine::Camera::Main();
        if (!main) return;
        _mainCameraTransformReference = main->GetTransform();
    }
    _transformReference->SetRotation(_mainCameraTransformReference->Rotation());
}
