#include "engine/render/backend/view_block.h"

#include "engine/render/backend/gl_objects.h"
#include "engine/render/view.h"

namespace engine {
namespace {

/// What a sun of intensity 1 adds to the ambient light.
constexpr float kSunShare = 0.5f;
/// The share of the shadow distance from which shadows fade out.
constexpr float kShadowFadeStart = 0.8f;

/// A plane over which a point's height is 0 at `from` units ahead of the viewer, and 1 at `to`.
glm::vec4 DepthRamp(const View& view, float from, float to) {
    return glm::vec4(view.Forward(), -glm::dot(view.Forward(), view.position) - from) /
           std::max(to - from, kTinyLength);
}

/// The same for a pixel (x, y, 1): 0 on the horizon, and 1 where the sky has the zenith's colour.
glm::vec4 SkyRamp(const View& view, glm::vec2 targetSize) {
    const glm::vec2 rise = glm::vec2((view.rotation * kRight).y, (view.rotation * kUp).y) * view.skySpan;
    return glm::vec4(rise * 2.0f / targetSize, view.Forward().y - rise.x - rise.y, 0.0f) /
           std::max(view.atmosphere.gradientHeight, kTinyLength);
}

}  // namespace

ViewBlock::ViewBlock(const View& view, glm::ivec2 targetSize)
    : toClip(view.toClip),
      eyeAndTime(view.position, view.time),
      towardSun(-view.sunDirection, 0.0f),
      sunLight(gl::ToVector(view.sun.color) * view.sun.intensity * kSunShare),
      skyLight(gl::ToVector(view.atmosphere.skyLight)),
      groundLight(gl::ToVector(view.atmosphere.groundLight)),
      zenith(gl::ToVector(view.atmosphere.zenith)),
      horizon(gl::ToVector(view.atmosphere.horizon)),
      skyRamp(SkyRamp(view, targetSize)),
      fogRamp(DepthRamp(view, view.atmosphere.fogStart, view.atmosphere.fogEnd)) {
    if (!view.shadows) return;
    toShadowClip = view.shadows->toClip;
    shadowRamp = DepthRamp(view, view.sun.shadowDistance * kShadowFadeStart, view.sun.shadowDistance);
    shadowShape = {view.shadows->texelSize, 1.0f / kShadowMapSize, view.sun.shadowStrength, 0.0f};
}

}  // namespace engine
