/*
 * Lets a ball fall through a trigger onto a floor and checks that relays pass each contact on. The
 * listener components sit on the same object as the relays and are added first; without one, a
 * relay logs an error. Each diary appends a word per callback, so a repeated or misordered call
 * shows up in the text.
 */
#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "modules/relays/on_collision_event.h"
#include "modules/relays/on_trigger_event.h"
#include "support/test_engine.h"

namespace {

struct TriggerDiary : OnTriggerEvent {
    std::string entries;

    void OnTriggerEnterCallback(engine::Collider&) override { entries += "in "; }
    void OnTriggerExitCallback(engine::Collider&) override { entries += "out "; }
};

struct CollisionDiary : OnCollisionEvent {
    std::string entries;

    void OnCollisionEnterCallback(const engine::Collision&) override { entries += "in "; }
    void OnCollisionExitCallback(const engine::Collision&) override { entries += "out "; }
};

TEST(Relays, HearEachContactOnceEvenWhileDisabled) {
    test::TestEngine game;
    engine::CreateObject("Hoop", {0, 3, 0}).Add<engine::BoxCollider>().SetTrigger(true);
    engine::CreateObject("Floor").Add<engine::BoxCollider>();
    engine::SceneObject& ball = engine::CreateObject("Ball", {0, 5, 0});
    ball.Add<engine::SphereCollider>();
    auto& body = ball.Add<engine::RigidBody>();
    ball.Add<OnTriggerEventListener>();
    ball.Add<OnCollisionEventListener>();
    auto& triggers = ball.Add<TriggerDiary>();
    auto& collisions = ball.Add<CollisionDiary>();
    // Disabling the relay must not silence it, which is why its diary is still expected to be
    // complete.
    triggers.SetEnabled(false);

    game.Run(1.5f);
    // The push lifts the ball off the floor to produce the collision's "out", but for 0.2 s only,
    // so it does not reach the hoop and add a second "in".
    body.SetVelocity({0, 3, 0});
    game.Run(0.2f);
    EXPECT_EQ(triggers.entries, "in out ");
    EXPECT_EQ(collisions.entries, "in out ");
}

TEST(Relays, OneWithoutAListenerReportsAnError) {
    test::TestEngine game;
    engine::CreateObject("Deaf").Add<TriggerDiary>();
    EXPECT_EQ(game.TakeErrors().size(), 1u);
}

}  // namespace
