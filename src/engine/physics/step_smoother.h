#pragma once

#include "engine/scene/component.h"

namespace engine {

/// For an object whose pose changes once for each physics step, be it set in the step or in the frame hooks
/// that follow. Late hooks, camera rigs and the picture see it between its last two poses, in step with the
/// dynamic bodies. To make it jump, disable this, move the object and enable it again.
class StepSmoother final : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
