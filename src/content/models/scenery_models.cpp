/*
 * Turns a shape, and its shining parts if given, into meshes; the radius is the farthest that any
 * point of the main mesh lies from the vertical axis.
 */
#include "content/models/scenery_models.h"

#include "engine/render/mesh.h"
#include "engine/render/shape.h"

namespace content {

// Nothing textures the scenery.
SceneryModel::SceneryModel(const engine::Shape& shape) : mesh(shape.ToMesh(engine::MeshUvs::None)) {
    for (const glm::vec3& point : mesh->positions)
        radius = std::max(radius, glm::length(engine::Flattened(point)));
}

SceneryModel::SceneryModel(const engine::Shape& shape, const engine::Shape& lights) : SceneryModel(shape) {
    glow = lights.ToMesh(engine::MeshUvs::None);
}

}  // namespace content
