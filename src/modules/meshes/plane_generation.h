#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace engine {
class Mesh;
class MeshCollider;
class MeshRenderer;
}  // namespace engine

namespace Project::Mesh {

/// A unit square that rises under a held finger, a little more in every frame. Its collider catches up when
/// the finger is lifted.
class PlaneGeneration : public engine::Component {
public:
    int _gridSize = 2;  ///< Vertices along each side.
    engine::Ref<engine::MeshRenderer> _meshFilterReference;
    engine::Ref<engine::MeshCollider> _meshColliderReference;
    float _radius = 0.0f;     ///< In the plane's own space, like the amplitude.
    float _amplitude = 0.0f;  ///< A negative one makes dents.

    /// Makes the plane flat again.
    void GenerateMesh();
    /// Raises the vertices around a point of the world.
    void ExcludeMesh(glm::vec3 center);

protected:
    void OnCreate() override { GenerateMesh(); }
    void OnFrame() override;

private:
    std::shared_ptr<engine::Mesh> _mesh;
    // The plane's own copy of its shape, in its own space; the mesh is given the vertices after each lift.
    std::vector<glm::vec3> _vertecies;
    std::vector<std::uint32_t> _triangles;
    glm::vec3 _midPoint{0.0f};  ///< The centre of the triangle that was touched last, in the world.
};

}  // namespace Project::Mesh
