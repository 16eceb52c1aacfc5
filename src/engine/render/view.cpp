#include "engine/render/view.h"

#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera/camera.h"
#include "engine/core/time.h"
#include "engine/render/mesh.h"
#include "engine/render/portrait.h"
#include "engine/render/stage.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr glm::vec3 kDefaultSunAngles{50.0f, 35.0f, 0.0f};
/// Relative to the viewer of a portrait.
constexpr glm::vec3 kPortraitSunAngles{32.0f, 28.0f, 0.0f};
/// How far the viewer of a portrait stands from it, in diagonals of its bounds.
constexpr float kPortraitDistance = 3.0f;
/// The shadow volume grows in steps of this factor, so that its texels seldom change their size.
constexpr float kShadowSizeStep = 1.125f;

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr Bounds kNothing{glm::vec3(kInfinity), glm::vec3(-kInfinity)};

/// The part of the camera's view that gets shadows, in the sun's space.
Bounds ShadowedSlice(const Camera& camera, float distance, glm::quat toSun) {
    const Transform& eye = camera.GetTransform();
    Bounds slice = kNothing;
    for (const float depth : {camera.nearPlane, distance}) {
        for (const glm::vec2& corner :
             {glm::vec2(-1, -1), glm::vec2(-1, 1), glm::vec2(1, -1), glm::vec2(1, 1)}) {
            const glm::vec3 offset(corner * camera.HalfExtentAt(depth), depth);
            slice.Include(toSun * (eye.Position() + eye.DirectionToWorld(offset)));
        }
    }
    return slice;
}

/// The volume moves by whole texels, which keeps the edges of shadows from crawling.
ShadowVolume FitShadows(const Camera& camera, float distance, glm::vec3 sunDirection) {
    const glm::quat toSun = glm::inverse(LookRotation(sunDirection));
    const Bounds slice = ShadowedSlice(camera, distance, toSun);

    const glm::vec2 steps = glm::ceil(glm::log(glm::vec2(slice.Size())) / std::log(kShadowSizeStep));
    const glm::vec2 size = glm::pow(glm::vec2(kShadowSizeStep), steps);
    const glm::vec2 texel = size / float(kShadowMapSize);
    const glm::vec2 low = glm::round((glm::vec2(slice.Centre()) - size * 0.5f) / texel) * texel;
    const glm::vec2 high = low + size;

    const glm::mat4 projection = glm::orthoLH_NO(low.x, high.x, low.y, high.y, slice.min.z, slice.max.z);
    return {projection * glm::mat4_cast(toSun), std::max(texel.x, texel.y)};
}

/// The bounds of the portrait's vertices, each taken from the world through `convert`.
template <class Convert>
Bounds Measure(const Portrait& portrait, Convert convert) {
    Bounds bounds = kNothing;
    for (const Portrait::Piece& piece : portrait.pieces) {
        for (const glm::vec3& position : piece.mesh->positions) {
            bounds.Include(convert(glm::vec3(piece.matrix * glm::vec4(position, 1.0f))));
        }
    }
    return bounds;
}

}  // namespace

View ViewOf(const Camera& camera, bool withShadows) {
    const Stage& stage = Use<Stage>();
    View view{
        .position = camera.GetTransform().Position(),
        .rotation = camera.GetTransform().Rotation(),
        .toClip = camera.ProjectionMatrix() * camera.ViewMatrix(),
        .skySpan = glm::vec2(camera.Aspect(), 1.0f) * std::tan(glm::radians(camera.fieldOfView) * 0.5f),
        .sunDirection = FromEuler(kDefaultSunAngles) * kForward,
        .time = time::Now(),
    };
    if (!stage.atmospheres.empty()) view.atmosphere = *stage.atmospheres.back();
    if (stage.suns.empty()) return view;

    view.sun = *stage.suns.back();
    view.sunDirection = stage.suns.back()->GetTransform().Forward();
    if (withShadows && view.sun.shadowDistance > camera.nearPlane) {
        view.shadows = FitShadows(camera, view.sun.shadowDistance, view.sunDirection);
    }
    return view;
}

View ViewOf(const Portrait& portrait) {
    const Bounds subject = Measure(portrait, std::identity());
    const float diagonal = glm::length(subject.Size());
    const float distance = diagonal * kPortraitDistance;

    View view{.rotation = FromEuler(portrait.viewAngles)};
    view.position = subject.Centre() - view.Forward() * distance;
    view.sunDirection = view.rotation * FromEuler(kPortraitSunAngles) * kForward;
    view.atmosphere.fogStart = distance * 2.0f;
    view.atmosphere.fogEnd = distance * 3.0f;

    const glm::mat4 toView = glm::translate(glm::mat4_cast(glm::inverse(view.rotation)), -view.position);
    const float nearPlane = distance - diagonal;
    const Bounds outline = Measure(portrait, [&](glm::vec3 world) {
        const glm::vec3 seen = toView * glm::vec4(world, 1.0f);
        return seen * (nearPlane / seen.z);
    });
    const glm::vec2 shape = portrait.size;
    const glm::vec2 needed = glm::vec2(outline.Size()) / shape / (1.0f - 2.0f * portrait.margin);
    const glm::vec2 half = shape * std::max(needed.x, needed.y) * 0.5f;
    // glm's left-handed frustum leans the wrong way when it is off centre, so the view is sheared instead.
    glm::mat4 centring(1.0f);
    centring[2] = glm::vec4(-glm::vec2(outline.Centre()) / nearPlane, 1.0f, 0.0f);
    const glm::mat4 projection =
        glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, distance + diagonal);
    view.toClip = projection * centring * toView;
    return view;
}

}  // namespace engine
