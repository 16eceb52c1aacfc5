#pragma once

#include <glm/glm.hpp>

#include "engine/core/maths.h"
#include "engine/core/static.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
}

/// Finds the pointer on a plane of the world: the one through its object at creation, across its forward
/// axis.
class PlaneInputController : public engine::Component {
public:
    static inline engine::Ref<PlaneInputController> Instance;
    static inline engine::Static<glm::vec3> rpoint;  ///< The last point found.

    engine::Ref<engine::Camera> cam;

    /// Moves the instance's object there too. `offset` is in screen pixels. Where the line of sight misses
    /// the plane, the result is zero and nothing moves.
    static glm::vec3 GetInputPointOnPlane(glm::vec3 offset = {});

protected:
    void OnCreate() override;

private:
    engine::Plane inputPlane;
};
