/*
 * Turns a fitted part into loose debris: it leaves the grid and its parent, gets a push, and only
 * then do the subclass hook and the event run.
 */
#include "game/vehicle/part.h"

#include "engine/core/random.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "game/race/car_controller.h"
#include "game/vehicle/vehicle.h"

namespace {

constexpr float kInheritedSpeed = 0.85f;

}  // namespace

void Part::KnockOffPArt() {
    isKnockedOff = true;
    vehicle->Remove(*this);
    GetTransform().SetParent({});
    // Zero break force makes the joint give way under load.
    if (rb) {
        Owner().Get<engine::Joint>()->SetBreakForce(0.0f);
    } else {
        rb = Owner().Add<engine::RigidBody>();
    }
    const glm::vec3 scatter = engine::random::Source().InsideUnitSphere();
    rb->AddForce(scatter + CarController::Instance->carVelocity * kInheritedSpeed,
                 engine::ForceMode::Impulse);
    OnPartKnockedOff();
    OnPartKnockedOffEvent.Raise();
}
