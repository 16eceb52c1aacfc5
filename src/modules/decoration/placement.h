#pragma once

#include <optional>

#include "engine/physics/physics.h"
#include "engine/scene/object_template.h"

/// Fits its object to the ground straight below it. Where there is none within reach, nothing changes.
class PlaceOnGround final : public engine::Component {
public:
    float raycastDistance = 100.0f;
    engine::LayerMask mask;

    /// Drops the object onto the ground, and tilts it to the slope.
    void Place() const;
    /// Only tilts it.
    void AlignWithGround() const;

private:
    std::optional<engine::RayHit> ProbeGround() const;
    void TiltTo(glm::vec3 normal) const;
};

/// Settings for a scene tool that swaps objects for instances of a template. It does nothing in play.
class ReplaceByReference final : public engine::Component {
public:
    bool ReplacefromRoot = false;
    bool doRotation = true;
    bool doScale = true;
    engine::ObjectTemplate objectTemplate;
    engine::Refs<engine::Transform> references;
};
