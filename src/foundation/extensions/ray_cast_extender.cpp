/*
 * Builds rays from a screen point, the pointer or a transform's forward axis, and passes them all
 * to `Cast`, which says whether anything was hit. The variants for a pressed pointer check it
 * first and cast nothing while it is up.
 */
#include "foundation/extensions/ray_cast_extender.h"

#include "engine/camera/camera.h"
#include "engine/input/input.h"

namespace RayCastExtender {
namespace {

bool Cast(const engine::Ray& ray, engine::RayHit& hit, engine::LayerMask layers, float maxDist) {
    // `CastRay` takes the distance before the layers, the reverse of the order used by the
    // functions here.
    const auto nearest = engine::physics::CastRay(ray, maxDist, layers);
    // Written on a miss too, so a caller that reuses one `RayHit` does not read an earlier
    // collider.
    hit = nearest.value_or(engine::RayHit());
    return nearest.has_value();
}

}  // namespace

bool DoesRayHit(const engine::Camera& cam, glm::vec2 screenPos, engine::RayHit& hit, engine::LayerMask layers,
                float maxDist) {
    return Cast(cam.ScreenRay(screenPos), hit, layers, maxDist);
}

bool DoesMousePositionRayHit(const engine::Camera& cam, engine::RayHit& hit, engine::LayerMask layers,
                             float maxDist) {
    return DoesRayHit(cam, engine::input::PointerPosition(), hit, layers, maxDist);
}

bool DoesForwardRayHit(const engine::Transform& from, engine::RayHit& hit, engine::LayerMask layers,
                       float maxDist) {
    return Cast({from.Position(), engine::Normalized(from.Forward())}, hit, layers, maxDist);
}

bool IsMousePressedAndHitting(const engine::Camera& cam, engine::RayHit& hit, engine::LayerMask layers,
                              float maxDist) {
    // While the pointer is up, the short circuit below skips `Cast`, so the old hit has to be
    // cleared here.
    hit = {};
    return engine::input::IsPointerHeld() && DoesMousePositionRayHit(cam, hit, layers, maxDist);
}

bool IsMousePressedAndHitting(const engine::Transform& from, engine::RayHit& hit, engine::LayerMask layers,
                              float maxDist) {
    // Cleared up front for the same reason as in the camera's variant.
    hit = {};
    return engine::input::IsPointerHeld() && DoesForwardRayHit(from, hit, layers, maxDist);
}

}  // namespace RayCastExtender
