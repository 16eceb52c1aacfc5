/*
 * Remembers where its object has been and draws a ribbon through those places that turns its width
 * toward the view. `OnLateFrame` records new places and drops old ones; `Submit` rebuilds the mesh
 * from them for the view of the list it is given. Places run from newest to oldest, so expiry
 * works from the back.
 */
#include "engine/render/trail_renderer.h"

#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"

namespace engine {

TrailRenderer::TrailRenderer() : ribbon(std::make_shared<Mesh>()) {
    material.shader = Shader::Unlit;
    material.blend = Blend::Alpha;
    material.doubleSided = true;
}

void TrailRenderer::Submit(DrawList& list) {
    const std::vector<glm::vec3> spine = Spine();
    // A single point has no length, and `BuildRibbon` divides by the length.
    if (spine.size() < 2) return;
    BuildRibbon(spine, list.GetView().Forward());
    list.Add({ribbon, &material}, this);
}

void TrailRenderer::OnDisable() {
    Drawable::OnDisable();
    // Otherwise a trail enabled again elsewhere would stretch back to its old places.
    places.clear();
}

void TrailRenderer::OnLateFrame() {
    while (!places.empty() && time::Now() - places.back().time > duration) places.pop_back();

    const glm::vec3 position = GetTransform().Position();
    // With a spacing of 0.5 and steps of 0.2, every third frame adds a place. An object at rest
    // gets a new one once the last has expired.
    if (places.empty() || glm::distance(position, places.front().position) > spacing) {
        places.push_front({position, time::Now()});
    }
}

std::vector<glm::vec3> TrailRenderer::Spine() const {
    std::vector<glm::vec3> spine{GetTransform().Position()};
    for (const Place& place : places) {
        // Skipping points that coincide keeps each stretch longer than zero, so that it has a
        // direction.
        if (glm::distance(place.position, spine.back()) > kTinyLength) spine.push_back(place.position);
    }
    return spine;
}

void TrailRenderer::BuildRibbon(const std::vector<glm::vec3>& spine, glm::vec3 viewDirection) {
    std::vector<float> reach{0.0f};
    for (std::size_t i = 1; i < spine.size(); ++i) {
        reach.push_back(reach.back() + glm::distance(spine[i - 1], spine[i]));
    }

    ribbon->Clear();
    for (std::uint32_t i = 0; i < spine.size(); ++i) {
        // Stretches of 1 and 3 give reaches of 0, 1 and 4, so `along` is 0, 0.25 and 1, starting
        // at the object.
        const float along = reach[i] / reach.back();
        // Taken across both neighbours to even out bends; an end uses itself in place of the
        // missing one.
        const glm::vec3 heading = spine[i > 0 ? i - 1 : i] - spine[i + 1 < spine.size() ? i + 1 : i];
        const glm::vec3 across =
            Normalized(glm::cross(heading, viewDirection)) * width * widthAlong.At(along);
        for (const float side : {-0.5f, 0.5f}) {
            ribbon->positions.push_back(spine[i] + across * side);
            ribbon->colors.push_back(Color32::From(colorAlong.At(along)));
        }
        if (i == 0) continue;
        // Corners 0 and 1 are the previous pair and 2 and 3 the new one. For i = 2 the triangles
        // are 2, 3, 4 and 4, 3, 5.
        for (const std::uint32_t corner : {0, 1, 2, 2, 1, 3}) ribbon->indices.push_back(2 * (i - 1) + corner);
    }
}

}  // namespace engine
