#pragma once

#include "engine/core/system.h"

namespace engine {

class CameraDirector;
class TargetGroup;
class VirtualCamera;

/// Moves the target groups, then the virtual cameras that may watch them, then the real cameras.
class CameraRigSystem final : public System {
public:
    // The enabled ones, in the order in which they were enabled.
    Refs<TargetGroup> groups;
    Refs<VirtualCamera> cameras;
    Refs<CameraDirector> directors;

    void Run(Phase phase) override;

private:
    Ref<VirtualCamera> HighestPriority() const;
};

}  // namespace engine
