/*
 * Holds a collider's settings and passes changes on to its backend shape, which exists only
 * between OnEnable and OnDisable. The setters that take numbers or a mesh check them first, and a
 * refused value leaves the old one standing. Without a shape the new value is just kept until the
 * collider is enabled.
 */
#include "engine/physics/collider.h"

#include "engine/physics/backend/body.h"
#include "engine/physics/backend/physics_world.h"
#include "engine/physics/backend/shape.h"
#include "engine/render/mesh.h"
#include "engine/scene/internal/refusal.h"

namespace engine {
namespace {

bool IsSound(const BoxGeometry& box) {
    return IsFinite(box.size);
}

bool IsSound(const SphereGeometry& sphere) {
    return std::isfinite(sphere.radius);
}

bool IsSound(const CapsuleGeometry& capsule) {
    return std::isfinite(capsule.radius) && std::isfinite(capsule.height);
}

// No mesh at all is accepted, as that is what a new MeshCollider holds. One vertex that is not
// finite refuses the whole mesh.
bool IsSound(const MeshGeometry& geometry) {
    const Mesh* mesh = geometry.mesh.get();
    return !mesh || (mesh->IsWellFormed() &&
                     std::ranges::all_of(mesh->positions, [](glm::vec3 vertex) { return IsFinite(vertex); }));
}

}  // namespace

Collider::Collider(Geometry geometry) : geometry(std::move(geometry)) {}

Collider::~Collider() = default;

void Collider::SetTrigger(bool on) {
    if (std::exchange(trigger, on) != on && shape) shape->Rehome();
}

void Collider::SetCentre(glm::vec3 local) {
    if (!Accepts(*this, "collider centre", IsFinite(local))) return;
    centre = local;
    if (shape) shape->Rehome();
}

void Collider::SetGeometry(Geometry newGeometry) {
    const bool sound = std::visit([](const auto& form) { return IsSound(form); }, newGeometry);
    if (!Accepts(*this, "collider shape", sound)) return;
    geometry = std::move(newGeometry);
    if (shape) shape->Reshape();
}

Ref<RigidBody> Collider::Body() const {
    // The shape answers only while it is at home. Otherwise, as for a disabled collider, the body
    // is looked for from the transform upwards.
    const physics::Body* body =
        shape && shape->IsAtHome() ? shape->GetBody() : physics::Body::Above(GetTransform());
    return body ? &body->component : nullptr;
}

Bounds Collider::WorldBounds() const {
    // Pending changes go in first, so that a collider moved earlier in the frame gives its present
    // bounds.
    Use<physics::PhysicsWorld>().TakeInChanges();
    if (shape && shape->IsPlaced()) return shape->WorldBounds();
    return {GetTransform().Position(), GetTransform().Position()};
}

void Collider::OnEnable() {
    shape = std::make_unique<physics::Shape>(*this);
}

void Collider::OnDisable() {
    shape.reset();
}

}  // namespace engine
