#pragma once

#include <optional>

#include "engine/core/maths.h"
#include "engine/render/lighting.h"

namespace engine {

class Camera;
struct Portrait;

/// Texels along each side of the shadow map.
inline constexpr int kShadowMapSize = 1024;

/// The box of the world that the shadow map covers.
struct ShadowVolume {
    glm::mat4 toClip;
    float texelSize = 0.0f;  ///< World units.
};

/// A viewer and the light that it sees by: all that one pass over the scene needs to know.
struct View {
    glm::vec3 position;
    glm::quat rotation;
    glm::mat4 toClip;
    /// The tangents of half the angles over which the sky is spread, across and up.
    glm::vec2 skySpan;

    glm::vec3 sunDirection;  ///< The way in which the light travels.
    SunSettings sun;
    AtmosphereSettings atmosphere;
    std::optional<ShadowVolume> shadows;
    float time = 0.0f;  ///< Game seconds.

    glm::vec3 Forward() const { return rotation * kForward; }
};

/// The view of a camera, by the light of the open scenes.
View ViewOf(const Camera& camera, bool withShadows);
/// A view that frames the portrait's pieces.
View ViewOf(const Portrait& portrait);

}  // namespace engine
