/*
 * Keeps a joint's settings and its rest, and owns the backend link that ties the bodies. The rest
 * is recorded on creation and again on each connection; a change of body, motion or anchor then
 * refreshes the link, if there is one. Breaking drops the link for good, so enabling the joint
 * again makes no new one.
 */
#include "engine/physics/joint.h"

#include "engine/physics/backend/link.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/internal/refusal.h"

namespace engine {
namespace {

// Limits may be infinite, as on a free axis; a NaN limit fails the comparison.
bool IsSound(const JointAxis& axis) {
    return axis.min <= axis.max && std::isfinite(axis.spring.stiffness) && std::isfinite(axis.spring.damping);
}

/// From the space of `start` to that of the nearest transform above both. What lies beyond plays no part, so
/// a model that is scaled to nothing until it appears is still jointed as it was built.
glm::mat4 MatrixBelowFork(const Transform& start, const Transform& other) {
    glm::mat4 matrix(1.0f);
    // Stops at the first transform that is `other` or above it. For two siblings, each side gives
    // just its own local matrix.
    for (const Transform* at = &start; at && !other.IsSelfOrBelow(*at); at = at->Parent().Get()) {
        matrix = at->LocalMatrix() * matrix;
    }
    return matrix;
}

}  // namespace

Joint::Joint() = default;

Joint::~Joint() = default;

void Joint::SetConnectedBody(Ref<RigidBody> body) {
    // An anchor that has been set outlasts this change, while one that has not follows the new
    // rest.
    connectedBody = body;
    RememberRest();
    Relink();
}

void Joint::SetMotion(const JointMotion& newMotion) {
    const auto& [alongX, alongY, alongZ, aboutX, aboutY, aboutZ] = newMotion;
    const bool sound =
        std::ranges::all_of(std::array{alongX, alongY, alongZ, aboutX, aboutY, aboutZ}, IsSound);
    if (!Accepts(*this, "joint motion", sound)) return;
    motion = newMotion;
    Relink();
}

glm::vec3 Joint::ConnectedAnchor() const {
    // The last column is where this object's origin lands in the connected body's space.
    return connectedAnchor.value_or(glm::vec3(restMatrix[3]));
}

void Joint::SetConnectedAnchor(glm::vec3 local) {
    if (!Accepts(*this, "anchor", IsFinite(local)) || connectedAnchor == local) return;
    connectedAnchor = local;
    Relink();
}

void Joint::SetBreakForce(float force) {
    if (!Accepts(*this, "break force", force >= 0.0f)) return;
    breakForce = force;
    if (force == 0.0f) Break();
}

void Joint::OnCreate() {
    RememberRest();
}

void Joint::OnEnable() {
    if (!broken) link = std::make_unique<physics::Link>(*this);
}

void Joint::OnDisable() {
    link.reset();
}

void Joint::RememberRest() {
    const Transform& own = GetTransform();
    restMatrix = own.Matrix();
    restRotation = own.Rotation();
    // With no body to connect to, the rest stays in world space.
    if (!connectedBody) return;
    const Transform& other = connectedBody->GetTransform();
    // Both matrices end in the space of the fork, so this goes up from the joint's object and down
    // to the connected one.
    restMatrix = glm::inverse(MatrixBelowFork(other, own)) * MatrixBelowFork(own, other);
    restRotation = glm::conjugate(other.Rotation()) * own.Rotation();
}

void Joint::Relink() {
    if (link) link->Refresh();
}

void Joint::Break() {
    broken = true;
    link.reset();
}

}  // namespace engine
