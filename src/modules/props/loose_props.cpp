/*
 * Lets resting props loose when something strikes or enters them, with a flag in each type so that
 * its push is given once. Dominoes share a registry from rigid body to domino, filled on creation
 * and emptied on destruction. Through it, a spent domino finds the one it touches and activates it
 * in turn.
 */
#include "modules/props/loose_props.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/scene/scene_object.h"
#include "foundation/scheduling/centralizer.h"

namespace {

constexpr float kLift = 500.0f;
constexpr float kTumble = 500.0f;
constexpr float kMostSpin = 200.0f;
constexpr float kPush = 300.0f;
constexpr float kSecondsUntilGone = 5.0f;

engine::RigidBody& BodyOf(engine::SceneObject& object) {
    const auto body = object.Get<engine::RigidBody>();
    return body ? *body : object.Add<engine::RigidBody>();
}

// A kinematic body does not respond to forces, so this has to come before a push.
void SetFree(engine::RigidBody& body) {
    body.SetKinematic(false);
    body.SetUsesGravity(true);
}

}  // namespace

void DominoCollidable::OnCreate() {
    rb = BodyOf(Owner());
    (*similarBodies)[rb] = this;
}

void DominoCollidable::OnDestroy() {
    similarBodies->erase(rb);
}

void DominoCollidable::OnCollisionEnter(const engine::Collision& collision) {
    if (!isSpent && activatingColliders.Contains(collision.other->Owner().Layer())) Activate(collision.point);
}

// Runs while contact lasts, so a neighbour that was already touching when this domino was spent is
// reached too. Spent ones are skipped, which keeps the push from going back along the chain.
void DominoCollidable::OnCollisionStay(const engine::Collision& collision) {
    if (!isSpent) return;
    const auto next = SimilarDomino(*collision.other);
    if (next && !next->isSpent) next->Activate(collision.point);
}

// Frees the body but leaves it unspent, so that the collision that follows can still activate and
// push it.
void DominoCollidable::OnTriggerEnter(engine::Collider& other) {
    if (isSpent) {
        if (const auto next = SimilarDomino(other)) SetFree(*next->rb);
    } else if (activatingColliders.Contains(other.Owner().Layer())) {
        SetFree(*rb);
    }
}

void DominoCollidable::Activate(glm::vec3 contactPoint) {
    isSpent = true;
    SetFree(*rb);
    // Grows with the distance from the contact point: 0.5 units at the default 300 give a force of
    // 150.
    rb->AddForce(directionalForce * (GetTransform().Position() - contactPoint));
}

engine::Ref<DominoCollidable> DominoCollidable::SimilarDomino(const engine::Collider& collider) const {
    if (collider.Owner().Layer() != Owner().Layer()) return {};
    const auto found = similarBodies->find(collider.Body());
    return found == similarBodies->end() ? nullptr : found->second;
}

void InteractibleColliderBehavior::OnFirstFrame() {
    rb = BodyOf(Owner());
    rb->SetKinematic(true);
    rb->SetUsesGravity(false);
}

void InteractibleColliderBehavior::OnCollisionEnter(const engine::Collision& collision) {
    if (isSpent || collision.other->Owner().Layer() != strikingLayer) return;
    isSpent = true;
    SetFree(*rb);

    const engine::Transform& own = GetTransform();
    rb->AddForce(own.Up() * kLift + (own.Position() - collision.point) * kPush);
    // The tumble is fixed, while the spin about the up axis is random, between -200 and 200.
    rb->AddTorque(own.Right() * kTumble + own.Up() * engine::random::Range(-1.0f, 1.0f) * kMostSpin);
    BehaviourExtender::Add_DelayedAct(
        *this, [this] { Owner().SetActive(false); }, kSecondsUntilGone);
}

void SignboardController::OnTriggerEnter(engine::Collider& other) {
    if (_hasExploide || !_carBodyPartLayer.Contains(other.Owner().Layer())) return;
    // Set at once, so that further colliders of the car entering later do not burst the sign
    // again.
    _hasExploide = true;
    engine::log::Info(Owner().name);

    const glm::vec3 position = GetTransform().Position();
    // Normalized, so the distance to the collider does not change the strength.
    const glm::vec3 away = engine::Normalized(engine::Flattened(position - other.GetTransform().Position()));
    for (const auto& [body, forceMultiplier] : _signboardBodyPart) {
        // Drawn anew for each piece; the default of 0.25 gives a lift between 0.125 and 0.25.
        const glm::vec3 upward = engine::kUp * engine::random::Range(0.5f * _upwardBiasness, _upwardBiasness);
        body->SetKinematic(false);
        // Applied at the sign's position and not at the piece's centre, so a piece away from that
        // point can also start to turn.
        body->AddForceAtPoint((away + upward) * forceMultiplier * _explosionForce, position,
                              _explosionForceMode);
    }
}
