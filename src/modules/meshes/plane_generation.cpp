/*
 * Builds a flat square grid and raises the vertices near the touched triangle for as long as the
 * pointer is held, updating the drawn mesh at once.
 */
#include "modules/meshes/plane_generation.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "modules/meshes/touched_triangle.h"
#include "modules/meshes/vertex_grid.h"

namespace Project::Mesh {

void PlaneGeneration::GenerateMesh() {
    const VertexGrid grid(_gridSize, _gridSize);
    _vertecies = grid.Positions({1.0f, 1.0f});
    _triangles = grid.Indices();
    // Being a new mesh, it must be given to both the renderer and the collider again.
    _mesh = std::make_shared<engine::Mesh>();
    _mesh->positions = _vertecies;
    _mesh->indices = _triangles;
    _mesh->RecalculateNormals();
    _meshFilterReference->mesh = _mesh;
    _meshColliderReference->SetMesh(_mesh);
}

void PlaneGeneration::ExcludeMesh(glm::vec3 center) {
    if (!_mesh) return;
    const glm::vec3 local = GetTransform().PointToLocal(center);
    for (glm::vec3& vertex : _vertecies) {
        // The distance includes height, so a vertex that already stands far above or below the
        // centre can fall outside the radius.
        if (glm::distance(vertex, local) <= _radius) vertex.y += _amplitude;
    }
    _mesh->positions = _vertecies;
    _mesh->RecalculateNormals();
    _mesh->MarkChanged();
}

void PlaneGeneration::OnFrame() {
    if (const auto touched = FindHeldTriangle(*_mesh, *_meshColliderReference)) {
        _midPoint = touched->centre;
        ExcludeMesh(_midPoint);
    }
    if (engine::input::PointerWentUp()) _meshColliderReference->SetMesh(_mesh);
}

}  // namespace Project::Mesh
