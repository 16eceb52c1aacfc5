#pragma once

#include <functional>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

// Things for the physics to carry, without looks.
namespace test {

/// A chassis of 21 blocks on sprung, frictionless wheels, driven the way the game drives: pressed down hard,
/// turned directly, pushed along its nose and levelled by torques.
class TestCar final : public engine::Component {
public:
    static constexpr float kDownForce = 100'000.0f;

    /// With its wheels on the ground at `position`.
    static TestCar& Make(glm::vec3 position, int axles = 2);

    engine::Ref<engine::RigidBody> body;
    engine::Ref<engine::Transform> root;  ///< Holds the blocks and the wheels.
    engine::Refs<engine::RigidBody> wheels;

    float topSpeed = 0.0f;  ///< What the push would bring it to on the level; at 0 it coasts.
    /// The way to face at a place. Without one the car is not steered.
    std::function<glm::vec3(glm::vec3)> heading;

    /// Gives the whole car this speed along its nose, and the push to keep it.
    void Cruise(float speed);
    float Speed() const { return glm::length(body->Velocity()); }

private:
    void OnPhysicsStep() override;
    void Level();
};

/// One welded mesh along z that winds from side to side and rolls up and down.
struct WindingRoad {
    static constexpr float kHalfWidth = 8.0f;

    static engine::MeshCollider& Make(float length);
    static glm::vec3 CentreAt(float z);
    /// The way to steer from a place to follow the middle of the road.
    static glm::vec3 Heading(glm::vec3 from);
};

/// A box collider on a new object.
engine::BoxCollider& MakeBox(glm::vec3 centre, glm::vec3 size = glm::vec3(1.0f));
/// A mesh collider of two triangles, lying flat and facing up, with texture coordinates from 0 to 1.
engine::MeshCollider& MakeSheet(glm::vec3 centre, glm::vec2 size);

/// Seven jointed bodies, one below the other as in a skeleton, standing at `position`. The hips come first.
engine::Refs<engine::RigidBody> MakeRagdoll(glm::vec3 position);

}  // namespace test
