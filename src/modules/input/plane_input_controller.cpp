/*
 * Casts a ray from the camera through the pointer and moves the instance's object to where it
 * meets a plane fixed at creation.
 */
#include "modules/input/plane_input_controller.h"

#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"

glm::vec3 PlaneInputController::GetInputPointOnPlane(glm::vec3 offset) {
    const PlaneInputController& plane = *Instance;
    const engine::Ray ray = plane.cam->ScreenRay(engine::input::PointerPosition() + glm::vec2(offset));
    const std::optional<float> distance = plane.inputPlane.Raycast(ray);
    // A distance of 0 or less counts as a miss, and `rpoint` then keeps the earlier point.
    if (!distance || *distance <= 0.0f) return {};

    *rpoint = ray.PointAt(*distance);
    plane.GetTransform().SetPosition(*rpoint);
    return *rpoint;
}

void PlaneInputController::OnCreate() {
    Instance = this;
    // Stored by value, so moving the object later does not move the plane.
    inputPlane = {GetTransform().Position(), GetTransform().Forward()};
}
