#pragma once

#include "engine/core/event.h"
#include "modules/meshes/mesh_generator.h"
#include "modules/meshes/vertex_grid.h"

namespace Project::Mesh {

/// A rectangular grid that faces up.
class PlaneMeshGeneration : public MeshGenerator {
public:
    /// The length of the side with more vertices; the other is shorter in the ratio of the counts.
    float _vertexDistance = 1.0f;
    int _gridWidth = 2;   ///< Vertices along x.
    int _gridHeight = 2;  ///< Vertices along z.

    /// In every frame of a touch: where the triangle's entries begin in `Triangles`, and its centre.
    engine::Event<int, glm::vec3> OnInteractedWithTriangle;

    int GridWidth() const { return Grid().Size().x; }
    int GridHeight() const { return Grid().Size().y; }

protected:
    std::vector<glm::vec3> GetVertecies() const override;
    std::vector<std::uint32_t> GetTriangles() const override { return Grid().Indices(); }
    std::vector<glm::vec2> GetUVs() const override { return Grid().Uvs(); }
    void OnInteractedTriangleIndex(int triangleIndex, glm::vec3 triangluerMidPosition) override;

private:
    VertexGrid Grid() const { return {_gridWidth, _gridHeight}; }
};

/// A fan of separate triangles that faces down. A step that does not divide 360 degrees leaves a gap.
class CirculerMeshGeneration : public MeshGenerator {
public:
    float _radius = 0.0f;
    float _smoothness = 0.0f;  ///< From steps of 45 degrees at 0 to steps of 5 at 1.

protected:
    std::vector<glm::vec3> GetVertecies() const override;
    std::vector<std::uint32_t> GetTriangles() const override;

private:
    int StepInDegrees() const;
};

/// A unit square that faces up, made on the first frame.
class QuadGenerator : public MeshGenerator {
protected:
    void OnFirstFrame() override { GenerateMesh(); }

    std::vector<glm::vec3> GetVertecies() const override { return VertexGrid(2, 2).Positions({1.0f, 1.0f}); }
    std::vector<std::uint32_t> GetTriangles() const override { return VertexGrid(2, 2).Indices(); }
};

}  // namespace Project::Mesh
