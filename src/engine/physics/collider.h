#pragma once

#include <memory>
#include <variant>

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace engine {

class Mesh;
class RigidBody;

namespace physics {
class Shape;
}

struct BoxGeometry {
    glm::vec3 size{1.0f};
};

struct SphereGeometry {
    float radius = 0.5f;
};

struct CapsuleGeometry {
    enum class Along { X, Y, Z };

    float radius = 0.5f;
    float height = 2.0f;  ///< From tip to tip.
    Along along = Along::Y;
};

struct MeshGeometry {
    std::shared_ptr<const Mesh> mesh;
};

using Geometry = std::variant<BoxGeometry, SphereGeometry, CapsuleGeometry, MeshGeometry>;

/// A volume that rays hit and bodies touch. It belongs to the nearest `RigidBody` on or above its object;
/// without one it is scenery, which may still be moved by its transform. Measures are in the object's own
/// space, and scale with it.
class Collider : public Component {
public:
    ~Collider() override;

    float friction = 0.6f;  ///< Two colliders rub with the geometric mean of theirs, so 0 slides on anything.
    float bounce = 0.0f;    ///< The share of its speed that an impact gives back; the greater of two counts.

    /// A trigger stops nothing and reports the colliders inside it, other triggers included. One of the two
    /// must belong to a body, of either kind.
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool on);

    glm::vec3 Centre() const { return centre; }
    void SetCentre(glm::vec3 local);
    const Geometry& GetGeometry() const { return geometry; }

    /// The body that it belongs to; empty for scenery.
    Ref<RigidBody> Body() const;
    /// Of no size, at the object's position, while the collider is switched off.
    Bounds WorldBounds() const;

protected:
    explicit Collider(Geometry geometry);

    void SetGeometry(Geometry newGeometry);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics::Shape;

    Geometry geometry;
    glm::vec3 centre;
    bool trigger = false;
    std::unique_ptr<physics::Shape> shape;  ///< Only while enabled.
};

class BoxCollider final : public Collider {
public:
    BoxCollider() : Collider(BoxGeometry{}) {}

    glm::vec3 Size() const { return std::get<BoxGeometry>(GetGeometry()).size; }
    void SetSize(glm::vec3 size) { SetGeometry(BoxGeometry{size}); }
};

/// It stays round, and grows with the largest of its object's scales.
class SphereCollider final : public Collider {
public:
    SphereCollider() : Collider(SphereGeometry{}) {}

    void SetRadius(float radius) { SetGeometry(SphereGeometry{radius}); }
};

class CapsuleCollider final : public Collider {
public:
    CapsuleCollider() : Collider(CapsuleGeometry{}) {}

    void SetCapsule(CapsuleGeometry capsule) { SetGeometry(capsule); }
};

/// The triangles of a mesh, which rays hit from the front only. Bodies roll smoothly over the edges within
/// one mesh, so a road should be a single one. On a body it collides as its convex hull.
class MeshCollider final : public Collider {
public:
    MeshCollider() : Collider(MeshGeometry{}) {}

    /// Set it again after changing the mesh.
    void SetMesh(std::shared_ptr<const Mesh> mesh) { SetGeometry(MeshGeometry{std::move(mesh)}); }
};

}  // namespace engine
