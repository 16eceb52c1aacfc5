/*
 * Blends the positions and normals of two meshes into a new one and hands that to the renderer.
 */
#include "modules/meshes/instant_mesh_morf.h"

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace {

void Blend(std::vector<glm::vec3>& from, const std::vector<glm::vec3>& to, float fraction) {
    // Normals may differ in number even when the vertex counts match, so the shorter array sets
    // the limit.
    for (std::size_t i = 0; i < std::min(from.size(), to.size()); ++i)
        from[i] = engine::Lerp(from[i], to[i], fraction);
}

}  // namespace

void InstantMeshMorf::MorfNow() const {
    if (mesh0->VertexCount() != mesh1->VertexCount()) {
        engine::log::Error("mesh vertex count dont match");
        return;
    }
    // Indices and whatever else is not blended stay as in `mesh0`.
    const auto blend = std::make_shared<engine::Mesh>(*mesh0);
    Blend(blend->positions, mesh1->positions, progress);
    Blend(blend->normals, mesh1->normals, progress);
    blend->MarkChanged();
    Owner().Get<engine::MeshRenderer>()->mesh = blend;
}
