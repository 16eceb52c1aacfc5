/*
 * Builds a mesh from arrays that derived classes supply, and reports the triangle under a held
 * pointer. The arrays are the master copy: generation fills them, others may edit the vertices,
 * and UpdateMesh pushes them to the mesh, the renderer and, if enabled, the collider.
 */
#include "modules/meshes/mesh_generator.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "modules/meshes/touched_triangle.h"

namespace Project::Mesh {
namespace {

template <class T>
void Provide(engine::Ref<T>& reference, engine::SceneObject& object) {
    if (!reference) reference = object.Get<T>();
    if (!reference) reference = object.Add<T>();
}

}  // namespace

std::shared_ptr<engine::Mesh> MeshGenerator::GenerateMesh() {
    vertices = GetVertecies();
    triangles = GetTriangles();
    normals = GetNormals();
    uvs = GetUVs();
    if (!mesh) mesh = std::make_shared<engine::Mesh>();
    UpdateMesh();
    return mesh;
}

void MeshGenerator::UpdateMesh() {
    if (!mesh) return;
    mesh->positions = vertices;
    mesh->indices = triangles;
    // With no coordinates supplied, those already on the mesh stay.
    if (!uvs.empty()) mesh->uvs = uvs;
    mesh->RecalculateNormals();
    mesh->MarkChanged();
    _meshFiltererReference->mesh = mesh;
    RefreshCollider();
}

void MeshGenerator::OnCreate() {
    Provide(_meshFiltererReference, Owner());
    Provide(_meshRendererReference, Owner());
    Provide(_meshColliderReference, Owner());
    // Has to follow the three lines above, since generating writes to the renderer and may write
    // to the collider.
    if (_generateMeshOnAwake) GenerateMesh();
}

void MeshGenerator::OnFrame() {
    if (!_exculdeMeshByTouch || !mesh) return;
    if (const auto touched = FindHeldTriangle(*mesh, *_meshColliderReference,
                                              engine::LayerMask::Of({_filteredLayer.Value()}))) {
        interactedPoint = touched->centre;
        OnInteractedTriangleIndex(touched->firstIndex, touched->centre);
    }
    if (engine::input::PointerWentUp()) RefreshCollider();
}

void MeshGenerator::RefreshCollider() const {
    if (_recalculateMeshCollider) _meshColliderReference->SetMesh(mesh);
}

}  // namespace Project::Mesh
