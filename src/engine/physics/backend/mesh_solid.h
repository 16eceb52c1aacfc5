#pragma once

#include <vector>

#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>

#include "engine/physics/backend/solid.h"

namespace engine::physics {

/// A scaled copy of a mesh's triangles, of which there must be at least one.
class MeshSolid final : public Solid {
public:
    MeshSolid(const Mesh& mesh, glm::vec3 scale);

    btCollisionShape& Exact() override { return surface; }
    btConvexShape& Convex() override;
    float InnerRadius() const override { return 0.0f; }
    std::optional<SurfacePoint> Cast(const Ray& ray, float maxDistance) override;
    /// Finds the edges between its triangles, so that what rolls over them is not tripped.
    void PrepareForContacts() override;

private:
    std::optional<SurfacePoint> CastAtTriangle(const Ray& ray, int triangle) const;

    std::vector<glm::vec3> positions;
    std::vector<glm::vec2> uvs;
    std::vector<int> indices;
    btTriangleIndexVertexArray triangles;
    btTriangleInfoMap edges;  ///< Once prepared for contacts.
    bool prepared = false;
    btBvhTriangleMeshShape surface;
    std::unique_ptr<btConvexHullShape> hull;  ///< Made on first use.
};

/// Calls `visit` with the corners and the index of each triangle that Bullet hands it.
template <class Visit>
class TriangleVisitor final : public btTriangleCallback {
public:
    explicit TriangleVisitor(Visit visit) : visit(visit) {}

    void processTriangle(btVector3* corners, int /*part*/, int index) override { visit(corners, index); }

private:
    Visit visit;
};

}  // namespace engine::physics
