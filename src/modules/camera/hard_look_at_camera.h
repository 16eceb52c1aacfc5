#pragma once

#include "engine/scene/component.h"

/// Keeps its object turned as the main camera is: a billboard.
class HardLookAtCamera : public engine::Component {
    void OnCreate() override { _transformReference = GetTransform(); }
    void OnFrame() override;

    engine::Ref<engine::Transform> _mainCameraTransformReference;
    engine::Ref<engine::Transform> _transformReference;
};
