/*
 * Runs the jump platform, the impact behaviour and the random force in a live physics scene. Ball
 * is the receiving end: it implements both callback interfaces and records what reaches it, so the
 * tests can tell a notification from mere movement. MakeBall creates objects in the running
 * engine, which the fixture's game member provides.
 */
#include "modules/physics/physics_behaviours.h"

#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "support/test_engine.h"

namespace {

constexpr int kBalls = 4;

struct Ball : engine::Component, IJumpForceApplied, IPhysicsImpact {
    void OnAppliedJumpForce() override { ++jumps; }
    void OnGotHit(glm::vec3 force, engine::ForceMode) override { blow += force; }

    int jumps = 0;
    glm::vec3 blow;
};

struct Trampoline : JumpPlatformBehaviour {
    // Sets the speed outright instead of adding to it, so the throw does not depend on how fast
    // the ball was falling.
    void OnApplyingJumpForce(engine::Collider& other) override {
        other.Body()->SetVelocity(engine::kUp * _jumpForce);
    }
};

struct PhysicsBehaviours : testing::Test {
    static engine::SceneObject& MakeBall(int layer, glm::vec3 position) {
        engine::SceneObject& ball = engine::CreateObject("Ball", position);
        ball.SetLayer(layer);
        ball.Add<engine::SphereCollider>();
        ball.Add<engine::RigidBody>();
        ball.Add<Ball>();
        return ball;
    }

    test::TestEngine game;
};

TEST_F(PhysicsBehaviours, AJumpPlatformThrowsOnlyItsLayers) {
    engine::SceneObject& platform = engine::CreateObject("Platform");
    platform.Add<engine::BoxCollider>().SetSize({10, 1, 10});
    platform.Add<engine::RigidBody>();
    auto& trampoline = platform.Add<Trampoline>();
    trampoline._filteredLayer = engine::LayerMask::Of({kBalls});
    trampoline._jumpForce = 10;
    const auto &thrown = MakeBall(kBalls, {2, 2, 0}), &ignored = MakeBall(0, {-2, 2, 0});
    game.Run(1.5f);
    EXPECT_EQ(thrown.Get<Ball>()->jumps, 1);
    // Both balls start at height 2, so ending above 4 takes a throw. The ball on the other layer
    // gets no call and is not held up either.
    EXPECT_GT(thrown.GetTransform().Position().y, 4);
    EXPECT_EQ(ignored.Get<Ball>()->jumps, 0);
    EXPECT_LT(ignored.GetTransform().Position().y, -4);
}

TEST_F(PhysicsBehaviours, AKickedBodyComesFreeAndReboundsFromWhatItStrikes) {
    const auto struck = MakeBall(kBalls, {2, 0, 0}).Get<Ball>();
    engine::SceneObject& striker = MakeBall(0, {});
    striker.GetTransform().SetParent(engine::CreateObject("Holder").GetTransform());
    // The striker starts kinematic and under a parent. The kick has to undo both before the
    // velocity can take hold.
    striker.Get<engine::RigidBody>()->SetKinematic(true);
    auto& impact = striker.Add<PhysicsImpactBehaviour>();
    impact._impactLayer = engine::LayerMask::Of({kBalls});
    impact._selfImpactForceMode = engine::ForceMode::VelocityChange;
    impact._selfForce = 20;
    impact._force = 7;
    auto& kick = striker.Add<RandomPhysicsForce>();
    kick._makeParentNull = true;
    kick._forceMode = engine::ForceMode::VelocityChange;

    kick.ExecuteForce({2, 0, 0}, 3);
    EXPECT_FALSE(striker.GetTransform().Parent());
    // The direction is not normalised: 2 times 3 gives 6, and VelocityChange leaves mass out of
    // it.
    EXPECT_EQ(striker.Get<engine::RigidBody>()->Velocity(), glm::vec3(6, 0, 0));
    game.Run(0.5f);
    EXPECT_NEAR(struck->blow.x, 7, 0.1f);
    // A push of 20 back against 6 forward gives about -14. The limit of -10 leaves room for what
    // the collision itself adds or takes.
    EXPECT_LT(striker.Get<engine::RigidBody>()->Velocity().x, -10);
}

}  // namespace
