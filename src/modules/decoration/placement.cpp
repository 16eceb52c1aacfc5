/*
 * Casts a ray straight down from the object and uses the hit to move it, tilt it, or both.
 */
#include "modules/decoration/placement.h"

void PlaceOnGround::Place() const {
    const auto ground = ProbeGround();
    if (!ground) return;
    GetTransform().SetPosition(ground->point);
    TiltTo(ground->normal);
}

void PlaceOnGround::AlignWithGround() const {
    if (const auto ground = ProbeGround()) TiltTo(ground->normal);
}

std::optional<engine::RayHit> PlaceOnGround::ProbeGround() const {
    return engine::physics::CastRay({GetTransform().Position(), -engine::kUp}, raycastDistance, mask);
}

void PlaceOnGround::TiltTo(glm::vec3 normal) const {
    engine::Transform& transform = GetTransform();
    // Multiplied from the left, the shortest turn from the current up to the normal is applied in
    // world space, on top of the present rotation.
    transform.SetRotation(engine::FromToRotation(transform.Up(), normal) * transform.Rotation());
}
