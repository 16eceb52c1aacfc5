/*
 * Converts between world points and logical screen points, and enlists each enabled camera with
 * the stage. The projection matrix and the point conversions all take the size of the view from
 * `HalfExtentAt`, so a screen point converts to the place where it is drawn.
 */
#include "engine/camera/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/application.h"
#include "engine/render/stage.h"
#include "engine/scene/scene_object.h"

namespace engine {

Ref<Camera> Camera::Main() {
    // The list is in the order of enabling, so searching it from the back finds the camera enabled
    // last.
    const std::vector<Camera*>& cameras = Use<Stage>().cameras;
    const auto found = std::find_if(cameras.rbegin(), cameras.rend(), [](auto* c) { return !c->overlay; });
    return found == cameras.rend() ? nullptr : *found;
}

float Camera::Aspect() const {
    return ScreenSize().x / ScreenSize().y;
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& eye = GetTransform();
    // The product moves the eye to the origin first and then undoes its rotation; the object's
    // scale never enters it.
    return glm::translate(glm::mat4_cast(glm::inverse(eye.Rotation())), -eye.Position());
}

glm::mat4 Camera::ProjectionMatrix() const {
    const glm::vec2 half = HalfExtentAt(nearPlane);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

glm::vec2 Camera::HalfExtentAt(float distance) const {
    // With a 60 degree field of view, 10 units ahead, this is 10 * tan(30°), about 5.77.
    const float up = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) * 0.5f);
    return {up * Aspect(), up};
}

glm::vec3 Camera::WorldToScreen(glm::vec3 point) const {
    const glm::vec3 seen = GetTransform().DirectionToLocal(point - GetTransform().Position());
    // A depth near zero is replaced to avoid dividing by it. In perspective, a negative depth
    // makes the extent negative, which mirrors x and y for points behind the camera.
    const glm::vec2 half = HalfExtentAt(std::abs(seen.z) > kTinyLength ? seen.z : kTinyLength);
    return {(glm::vec2(seen) / half + 1.0f) * 0.5f * ScreenSize(), seen.z};
}

glm::vec3 Camera::ScreenToWorld(glm::vec3 screenPoint) const {
    const glm::vec2 fromMiddle = glm::vec2(screenPoint) / ScreenSize() * 2.0f - 1.0f;
    const glm::vec3 seen(fromMiddle * HalfExtentAt(screenPoint.z), screenPoint.z);
    return GetTransform().Position() + GetTransform().DirectionToWorld(seen);
}

Ray Camera::ScreenRay(glm::vec2 screenPoint) const {
    const glm::vec3 origin = ScreenToWorld({screenPoint, nearPlane});
    return {origin, Normalized(ScreenToWorld({screenPoint, farPlane}) - origin)};
}

void Camera::OnEnable() {
    Use<Stage>().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Use<Stage>().cameras, this);
}

}  // namespace engine
