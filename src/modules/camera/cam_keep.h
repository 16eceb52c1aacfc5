#pragma once

#include "engine/camera/camera.h"
#include "engine/physics/physics.h"

namespace TROV {

enum class CamID {
    preinitial = -1,
    main = 0,
    action_1 = 1,
    action_2 = 2,
    action_3 = 3,
    action_4 = 4,
    action_5 = 5,
    celebration = 11,
    deathcam = 12,
};

/// Makes the camera on its object the one that the framework's components look through.
class CamKeep : public engine::Component {
public:
    /// That of the keeper created last. Without one it logs an error and is empty.
    static engine::Ref<engine::Camera> main();
    /// Casts a ray through the pointer in the frame of its release. In other frames, and without a camera,
    /// it is a miss, which clears `rch`.
    static bool DefaultRayCastOnMouseUp(engine::RayHit& rch, engine::LayerMask lm, float maxDist);

protected:
    void OnCreate() override;

private:
    static inline engine::Ref<engine::Camera> kept;
};

/// Keeps its object turned as `CamKeep`'s camera is.
class CamBillBoarder : public engine::Component {
private:
    void OnLateFrame() override;
};

}  // namespace TROV
