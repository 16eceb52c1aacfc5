#pragma once

#include <memory>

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
};

}  // namespace Project::Mesh
