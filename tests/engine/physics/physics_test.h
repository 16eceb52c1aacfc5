/*
 * Gives the physics tests an engine whose frames and physics steps go one to one, a component that
 * records contacts and runs test code in its hooks, and makers for common bodies. A test creates
 * the engine, then the scene, then sets the probe's functions and steps; the probe's lists and
 * counts fill during those steps.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/physics/collision.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "scenes/proving_ground.h"
#include "support/test_engine.h"

namespace test {

/// An engine that takes one physics step in each frame.
class SteppedEngine : public TestEngine {
public:
    static constexpr float kStep = 0.02f;

    SteppedEngine() {
        // Half a step out of phase, rounding never moves a step into the next frame.
        Clock().frameTime = kStep / 2;
        // Leaves 0.01 on the clock, so after three full frames it stands at 0.07, clear of the
        // step edges at 0.06 and 0.08.
        Step();
        Clock().frameTime = kStep;
    }
};

/// Runs its functions in its hooks, and notes the contacts that it hears of.
class PhysicsProbe final : public engine::Component {
public:
    std::function<void()> onPhysicsStep, onFrame, onLateFrame;
    std::function<void(engine::Collider&)> onTriggerEnter;

    std::vector<engine::Collision> impacts;
    int collisionStays = 0;
    int collisionExits = 0;
    engine::Refs<engine::Collider> entered, left;
    int triggerStays = 0;

private:
    static void Call(const std::function<void()>& function) {
        // An empty std::function throws when called, so hooks that a test leaves unset are
        // skipped.
        if (function) function();
    }

    void OnPhysicsStep() override { Call(onPhysicsStep); }
    void OnFrame() override { Call(onFrame); }
    void OnLateFrame() override { Call(onLateFrame); }
    void OnCollisionEnter(const engine::Collision& collision) override { impacts.push_back(collision); }
    void OnCollisionStay(const engine::Collision&) override { ++collisionStays; }
    void OnCollisionExit(const engine::Collision&) override { ++collisionExits; }
    void OnTriggerEnter(engine::Collider& other) override {
        // Noted before the function runs, since that may destroy this probe.
        entered.emplace_back(other);
        if (onTriggerEnter) onTriggerEnter(other);
    }
    void OnTriggerStay(engine::Collider&) override { ++triggerStays; }
    void OnTriggerExit(engine::Collider& other) override { left.emplace_back(other); }
};

/// A level floor with its top at height 0.
inline engine::BoxCollider& MakeFloor() {
    return MakeBox({0.0f, -1.0f, 0.0f}, {100.0f, 2.0f, 100.0f});
}

/// A unit cube of mass 1.
inline engine::RigidBody& MakeCrate(glm::vec3 position) {
    return MakeBox(position).Owner().Add<engine::RigidBody>();
}

// Without gravity and angular drag it keeps the velocity and spin it is given until something acts
// on it.
inline engine::RigidBody& MakeFloatingCrate(glm::vec3 position, glm::vec3 velocity = {}) {
    engine::RigidBody& crate = MakeCrate(position);
    crate.SetUsesGravity(false);
    crate.angularDrag = 0.0f;
    crate.SetVelocity(velocity);
    return crate;
}

inline engine::BoxCollider& MakeTrigger(glm::vec3 centre, glm::vec3 size) {
    engine::BoxCollider& box = MakeBox(centre, size);
    box.SetTrigger(true);
    return box;
}

inline testing::AssertionResult Within(float tolerance, glm::vec3 actual, glm::vec3 expected) {
    // A NaN makes the comparison false, so a broken position fails instead of slipping through.
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not near ({}, {}, {})", actual.x,
                                                      actual.y, actual.z, expected.x, expected.y, expected.z);
}

}  // namespace test
