#pragma once

#include <unordered_map>

#include "engine/core/static.h"
#include "game/vehicle/wheel.h"

/// Says which wheels can climb the collider on its object, which is tagged "Bump".
class BumpIdentifier : public engine::Component {
public:
    /// Every bump that exists now.
    static inline engine::Static<std::unordered_map<engine::Ref<engine::Collider>, WheelLevel>> bumps;

    WheelLevel minimumWheelLevel = WheelLevel::Basic;  ///< Read once, at creation.

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Collider> col;
};
