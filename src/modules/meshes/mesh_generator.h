#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/maths.h"
#include "engine/scene/component.h"
#include "foundation/values/references.h"

namespace engine {
class Mesh;
class MeshCollider;
class MeshRenderer;
}  // namespace engine

namespace Project::Mesh {

/// The base of components that make their object's mesh, and can tell which triangle a finger is on.
class MeshGenerator : public engine::Component {
public:
    // When not set, these are taken from the object, or added to it. A renderer holds the mesh it draws, so
    // unless a scene sets them apart the holder and the renderer are the object's one renderer.
    engine::Ref<engine::MeshRenderer> _meshFiltererReference;  ///< Given the mesh by each update.
    engine::Ref<engine::MeshRenderer> _meshRendererReference;
    engine::Ref<engine::MeshCollider> _meshColliderReference;

    LayerReference _filteredLayer;  ///< The one layer that a touch can hit.
    bool _generateMeshOnAwake = false;
    bool _exculdeMeshByTouch = false;       ///< Whether touches are looked for at all.
    bool _recalculateMeshCollider = false;  ///< Without it the collider is never given the mesh.

    std::shared_ptr<engine::Mesh> GenerateMesh();
    /// Carries changes to the arrays over to the mesh.
    void UpdateMesh();

    /// Null until the first generation; the same mesh from then on.
    const std::shared_ptr<engine::Mesh>& MeshReference() const { return mesh; }
    int NumberOfVertecies() const { return static_cast<int>(vertices.size()); }
    /// Counts indices, three to a triangle.
    int NumberOfTriangles() const { return static_cast<int>(triangles.size()); }
    std::vector<glm::vec3>& Vertecies() { return vertices; }
    const std::vector<std::uint32_t>& Triangles() const { return triangles; }
    const std::vector<glm::vec3>& Normals() const { return normals; }
    const std::vector<glm::vec2>& UVs() const { return uvs; }
    /// The centre of the triangle that was touched last, in the world.
    glm::vec3 InteractedPoint() const { return interactedPoint; }

protected:
    void OnCreate() override;
    void OnFrame() override;

    virtual std::vector<glm::vec3> GetVertecies() const = 0;
    virtual std::vector<std::uint32_t> GetTriangles() const = 0;
    /// Empty for none. The mesh works out its own normals in any case.
    virtual std::vector<glm::vec3> GetNormals() const { return {}; }
    virtual std::vector<glm::vec2> GetUVs() const { return {}; }
    /// In every frame of a touch. `triangleIndex` is where the triangle's entries begin in `Triangles`.
    virtual void OnInteractedTriangleIndex(int /*triangleIndex*/, glm::vec3 /*triangluerMidPosition*/) {}

private:
    void RefreshCollider() const;

    std::shared_ptr<engine::Mesh> mesh;
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> triangles;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    glm::vec3 interactedPoint;
};

}  // namespace Project::Mesh
