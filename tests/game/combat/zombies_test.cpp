/*
 * Checks a zombie's life from waking through chase and leap to death, along with the registry that
 * counts it. Zombies stand on the z axis or beside it and head for a target at the origin. Spawn
 * adds one to the count and Kill takes it off, while switching its object off leaves the count
 * alone but pauses the zombie. Most tests let time pass in the engine and then compare positions,
 * velocities and recorded states.
 */
#include <gmock/gmock.h>

#include "content/layers.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "game/combat/zombie_ai_controller.h"
#include "game/combat/zombie_behaviour.h"
#include "scenes/shooting_range.h"
#include "support/test_engine.h"

namespace {

using State = ZombieBehaviour::ZombieState;

struct Zombies : testing::Test {
    Zombies() { test::StartLevel(); }

    static ZombieAIController& Registry() { return *ZombieAIController::Current(); }
    static glm::vec3 PlaceOf(const ZombieBehaviour& zombie) { return zombie.GetTransform().Position(); }

    ZombieBehaviour& Leaper() {
        ZombieBehaviour& zombie = test::AddRangeZombie({0, 0, 12});
        zombie.Spawn();
        EXPECT_TRUE(game.RunUntil([&] { return zombie.ZombieCurrentState() == State::Attack; }));
        // Subscribed once the leap has begun, so the list holds only the states that follow
        // Attack.
        zombie.OnZombieStateChanged.Add([this](auto&, State state) { laterStates.push_back(state); });
        return zombie;
    }

    test::TestEngine game{test::CombatScene([] { test::BuildRangeGround(); })};
    std::vector<State> laterStates;
};

TEST_F(Zombies, WakeOnceAndOnlyForTheVehicle) {
    const ZombieBehaviour& zombie = test::AddRangeZombie({0, 0, 30});
    // Debris must wake nothing, the first part wakes the zombie, and the second must not spawn it
    // again.
    for (const int layer : {content::layers::kDebris, content::layers::kParts, content::layers::kParts}) {
        engine::SceneObject& visitor = engine::CreateObject("Visitor", engine::kUp * 10.0f);
        visitor.SetLayer(layer);
        visitor.Add<engine::BoxCollider>();
        // Keeps the visitor from falling, so it stays where it was created.
        visitor.Add<engine::RigidBody>().SetKinematic(true);
        game.Step(5);
        EXPECT_EQ(Registry().NumberOfSpawnedZombies(), layer == content::layers::kParts ? 1 : 0);
    }
    EXPECT_TRUE(zombie.IsAlive());
    EXPECT_EQ(zombie.ZombieCurrentState(), State::Run);
}

TEST_F(Zombies, ChaseFromAheadAndBesideButNotFromBehind) {
    Registry()._zombieVisibleArea = 90;
    const struct {
        glm::vec3 start;
        float distanceAfter;
    } cases[] = {{{0, 0, 30}, 24.5f}, {{30, 0, 1}, 24.5f}, {{30, 0, -1}, 30}};
    for (const auto& c : cases) {
        ZombieBehaviour& zombie = test::AddRangeZombie(c.start);
        zombie.Spawn();
        game.Run(1.0f);
        EXPECT_NEAR(glm::length(PlaceOf(zombie)), c.distanceAfter, 0.5f);
    }
}

TEST_F(Zombies, LeapStraightAheadAndThenRunAgain) {
    const ZombieBehaviour& zombie = Leaper();
    EXPECT_NEAR(PlaceOf(zombie).z, zombie.AttackDistance(), 0.3f);
    // Moves the target in mid-leap. The leap must keep its direction at a speed of 9, and the run
    // that follows, at 6, turns towards the new place.
    Registry()._zombieTarget->SetPosition({30, 0, 0});
    game.Run(0.5f);
    EXPECT_NEAR(PlaceOf(zombie).x, 0, 0.1f);
    EXPECT_NEAR(zombie.Owner().Get<engine::NavAgent>()->Velocity().z, -9, 0.3f);

    game.Run(1.0f);
    EXPECT_THAT(laterStates, testing::ElementsAre(State::Run));
    EXPECT_NEAR(glm::length(zombie.Owner().Get<engine::NavAgent>()->Velocity()), 6, 0.3f);
    EXPECT_GT(PlaceOf(zombie).x, 2);
}

TEST_F(Zombies, OneKilledInMidLeapFliesBackInOnePieceAndIsRemoved) {
    // A Ref, as the zombie is destroyed during the test and has to be seen as gone.
    const engine::Ref zombie = Leaper();
    const float diedAt = PlaceOf(*zombie).z;
    zombie->SetDeathBlowMultiplier(4);
    zombie->Kill();
    // The count drops at once, although the body stays for about two more seconds.
    EXPECT_EQ(Registry().NumberOfSpawnedZombies(), 0);

    game.Run(1.9f);
    const glm::vec3 hips = zombie->_hipRigidbody->Position();
    EXPECT_GT(hips.z, diedAt + 20);
    // Limbs that came loose would be left behind by the hard blow, so each has to stay close to
    // the hips and above the ground.
    for (const auto& limb : zombie->Owner().GetAllInChildren<engine::RigidBody>()) {
        EXPECT_LT(glm::distance(limb->Position(), hips), 1.2f) << limb->Owner().name;
        EXPECT_GT(limb->Position().y, 0);
    }
    game.Run(0.2f);
    EXPECT_FALSE(zombie);
    // The end of the leap must not set a dead zombie running again.
    EXPECT_THAT(laterStates, testing::IsEmpty());
}

TEST_F(Zombies, OneSwitchedOffInMidLeapStaysListedAndQuiet) {
    Leaper().Owner().SetActive(false);
    game.Run(2.0f);
    EXPECT_THAT(laterStates, testing::IsEmpty());
    EXPECT_EQ(Registry().NumberOfSpawnedZombies(), 1);
    // The list leaves out the zombie that is switched off, while the count still includes it.
    EXPECT_TRUE(Registry().GetListOfAI().empty());
}

TEST_F(Zombies, OnesSwitchedOffStandUntilSwitchedOnAgain) {
    ZombieBehaviour& first = test::AddRangeZombie({0, 0, 30});
    ZombieBehaviour& second = test::AddRangeZombie({6, 0, 30});
    first.Spawn();
    second.Spawn();
    first.Owner().SetActive(false);
    game.Run(1.0f);
    EXPECT_NEAR(PlaceOf(first).z, 30, 0.01f);
    EXPECT_LT(PlaceOf(second).z, 26);

    // Switching on must be enough to resume the chase, without another Spawn.
    first.Owner().SetActive(true);
    second.Owner().SetActive(false);
    const glm::vec3 secondStood = PlaceOf(second);
    game.Run(1.0f);
    EXPECT_LT(PlaceOf(first).z, 26);
    // Compared exactly, since a zombie that is switched off may not drift at all.
    EXPECT_EQ(PlaceOf(second), secondStood);
    EXPECT_EQ(Registry().NumberOfSpawnedZombies(), 2);
}

}  // namespace
