#pragma once

#include <glm/glm.hpp>

class BodyPart;
class CarController;
class Part;
class Wheel;

namespace engine {
class RigidBody;
class Transform;
}  // namespace engine

// What the vehicle and its parts need for the race. A part must already have its collider and its body.
namespace content {

/// Makes the body's object a vehicle that can be launched. `root` is the child that holds all parts.
CarController& FitDrive(engine::RigidBody& body, engine::Transform& root);

/// The look of damage, and smoke from `exhaust` once the part is wrecked.
void FitForRace(BodyPart& part, glm::vec3 exhaust);
/// Its mass, its joint and its spray.
void FitForRace(Wheel& wheel);
/// Lets any part slide along what it hits, and tumble once it has fallen off. The two above include it.
void FitForRace(Part& part);

}  // namespace content
