#pragma once

#include "engine/scene/component.h"

namespace engine {

/// For an object that is moved once in each physics step: late hooks, camera rigs and the picture see it
/// between its last two poses, in step with the dynamic bodies. A move outside the steps shows at once.
class StepSmoother final : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
