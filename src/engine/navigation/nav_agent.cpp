/*
 * Keeps an agent's orders, which are its destination and velocity, and leaves finding its place on
 * the mesh to the `NavCrowd` system.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/navigation/backend/nav_crowd.h"
#include "engine/scene/internal/refusal.h"
#include "engine/scene/scene_object.h"

namespace engine {

bool NavAgent::IsOnMesh() {
    return IsActiveAndEnabled() && Use<NavCrowd>().Place(*this);
}

bool NavAgent::SetDestination(glm::vec3 point) {
    if (!Accepts(*this, "destination", IsFinite(point)) || !IsOnMesh()) return false;
    // Repeating the same point leaves the route as it is, so a call in every frame doesn't ask for
    // a new one.
    if (destination != point) routeIsCurrent = false;
    destination = point;
    return true;
}

glm::vec3 NavAgent::Destination() const {
    return destination.value_or(GetTransform().Position());
}

void NavAgent::SetVelocity(glm::vec3 newVelocity) {
    if (Accepts(*this, "velocity", IsFinite(newVelocity))) velocity = newVelocity;
}

bool NavAgent::Warp(glm::vec3 point) {
    if (!Accepts(*this, "position", IsFinite(point))) return false;
    Halt();
    GetTransform().SetPosition(point);
    return IsOnMesh();
}

void NavAgent::OnEnable() {
    Use<NavCrowd>().Add(*this);
}

void NavAgent::OnDisable() {
    Use<NavCrowd>().Remove(*this);
    Halt();
}

void NavAgent::Halt() {
    destination.reset();
    velocity = {};
    // Without this, being sent to the same point again after a halt could pass for a route already
    // under way.
    routeIsCurrent = false;
}

}  // namespace engine
