#include "content/models/scenery_models.h"

#include "content/models/tight_mesh.h"
#include "engine/render/mesh.h"
#include "engine/render/shape.h"

namespace content {

SceneryModel::SceneryModel(const engine::Shape& shape) : mesh(shape.ToMesh()) {
    Tighten(*mesh);
    for (const glm::vec3& point : mesh->positions)
        radius = std::max(radius, glm::length(engine::Flattened(point)));
}

SceneryModel::SceneryModel(const engine::Shape& shape, const engine::Shape& lights) : SceneryModel(shape) {
    glow = lights.ToMesh();
    Tighten(*glow);
}

}  // namespace content
