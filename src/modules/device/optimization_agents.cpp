/*
 * Places and sizes objects relative to the visible area of the screen. Positions go through `Pin`,
 * which turns a share of the half screen into a world position around the main camera. Sizes come
 * from `DeviceInfoManager`. The objects are set once per call and do not follow later changes of
 * camera or screen.
 */
#include "modules/device/optimization_agents.h"

#include "engine/camera/camera.h"
#include "engine/core/services.h"
#include "engine/render/debug_sketch.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widget.h"
#include "modules/device/device_info_manager.h"

namespace {

constexpr float kMarkerRadius = 0.5f;
constexpr int kMarkerSegments = 24;  ///< Of a marker's circle, 15 degrees each.

void Pin(engine::Transform& object, UnitVector2D position, glm::vec2 factors) {
    const DeviceInfoManager& device = *DeviceInfoManager::Instance;
    const engine::Camera& camera = *engine::Camera::Main();
    const float halfHeight = camera.orthographicSize;
    // The orthographic size is half the visible height. The factor is taken as long side over
    // short side, so with a half height of 5 and a factor of 2 the half width is 10 in landscape
    // and 2.5 in portrait.
    const float halfWidth = device.IsPortraitMode() ? halfHeight / device.GetAspectRatioFactor()
                                                    : halfHeight * device.GetAspectRatioFactor();
    // With half sizes of 10 and 5, position (1, -0.5) gives (10, -2.5), and factors of 0.9 pull
    // that in to (9, -2.25).
    const glm::vec2 offset = glm::vec2(position.x * halfWidth, position.y * halfHeight) * factors;
    object.SetPosition({glm::vec2(camera.GetTransform().Position()) + offset, 0.0f});
}

void SketchCircle(engine::DebugSketch& sketch, glm::vec3 centre, glm::vec3 axis) {
    // Rotating the components gives a perpendicular vector for the coordinate axes, such as (0, 0,
    // 1) for (1, 0, 0). It would not for every axis: (1, 1, 1) maps to itself.
    const glm::vec3 spoke = glm::vec3(axis.y, axis.z, axis.x) * kMarkerRadius;
    const auto pointAt = [&](float degrees) { return centre + engine::AngleAxis(degrees, axis) * spoke; };
    constexpr float kSegmentDegrees = 360.0f / kMarkerSegments;
    for (int segment = 0; segment < kMarkerSegments; ++segment) {
        const float degrees = float(segment) * kSegmentDegrees;
        sketch.Line(pointAt(degrees), pointAt(degrees + kSegmentDegrees), engine::colors::kCyan);
    }
}

}  // namespace

void DevicePositionOptimizationAgent::SetPositionOfAllObject() const {
    const glm::vec2 factors = enableScaleWithAxis ? scaledWithAxis : glm::vec2(1.0f);
    for (const PositionalObject& entry : positionalObject) {
        if (entry.reference) Pin(*entry.reference, entry.position, factors);
    }
}

void DevicePositionOptimizationAgent::SetPositionOfObject(engine::Ref<engine::Transform> reference,
                                                          UnitVector2D position) const {
    // An empty argument would match an entry whose reference is empty, so it is ruled out before
    // the search and the dereference.
    if (reference && std::ranges::count(positionalObject, reference, &PositionalObject::reference) > 0) {
        Pin(*reference, position, glm::vec2(1.0f));
    }
}

void DevicePositionOptimizationAgent::SketchObjects() const {
    auto* sketch = engine::FindService<engine::DebugSketch>();
    if (!sketch) return;
    for (const PositionalObject& entry : positionalObject) {
        if (!entry.reference) continue;
        for (const glm::vec3& axis : {engine::kRight, engine::kUp, engine::kForward}) {
            SketchCircle(*sketch, entry.reference->Position(), axis);
        }
    }
}

void DeviceScaleOptimizationAgent::OptimizeObjectScaling() const {
    for (const ScalableObject& entry : scalableObject) {
        if (!entry.reference) continue;
        const glm::vec3 size = DeviceInfoManager::Instance->GetScaledValueForSprite(entry.scaleFactor);
        if (const auto widget = entry.reference->Owner().Get<engine::Widget>()) {
            widget->SetSize(size);
        } else {
            // The size replaces the old scale instead of multiplying it, so repeated calls do not
            // add up.
            entry.reference->SetLocalScale(size);
        }
    }
}
