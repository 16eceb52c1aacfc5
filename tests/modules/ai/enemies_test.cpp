/*
 * Runs enemy behaviours in a small combat scene and checks them through a registry that counts
 * spawn and kill reports. A factory gives an enemy its health component and a child figure before
 * the behaviour is used, and the tests then spawn, kill or move it while the engine advances. The
 * registry also keeps the list of living enemies, which is read for order by distance and for
 * removal after death. The last test drives a navigation agent in the same scene without any
 * enemy.
 */
#include <gmock/gmock.h>

#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "modules/ai/ai_controller.h"
#include "modules/ai/nav_mesh_movement.h"
#include "modules/ai/simple_enemies.h"
#include "modules/ai/strafing_enemy.h"
#include "modules/stats/health_stat_controller.h"
#include "scenes/shooting_range.h"
#include "support/test_engine.h"

namespace {

constexpr int kObstacle = 5;
constexpr int kPlayer = 6;

struct CountingRegistry : AIController {
    void OnSpawnedCallback(BaseAI&) override { ++spawns; }
    void OnKilledCallback(BaseAI&) override { ++kills; }

    int spawns = 0;
    int kills = 0;
};

struct Enemies : testing::Test {
    static engine::EngineSettings Settings() {
        engine::EngineSettings settings = test::CombatScene([] { test::BuildRangeGround(); });
        settings.project.layers = {{"Obstacle", kObstacle}, {"Player", kPlayer}};
        return settings;
    }

    template <class Enemy>
    static Enemy& Make(glm::vec3 position = {}) {
        engine::SceneObject& object = engine::CreateObject("Enemy", position);
        // Health comes first because the setup of the enemy below stores a reference to it.
        auto& health = object.Add<HealthStatController>([](auto& stat) {
            stat._stat = 4.0f;
            stat._stateChangeAnimationSpeed = 0;
        });
        return object.Add<Enemy>([&](BaseAI& enemy) {
            enemy._healthStatController = health;
            enemy._animationTransform = object.AddChild("Figure").GetTransform();
        });
    }

    static void AddBox(int layer, glm::vec3 centre, glm::vec3 size) {
        engine::SceneObject& box = engine::CreateObject("Box", centre);
        box.SetLayer(layer);
        box.Add<engine::BoxCollider>().SetSize(size);
    }

    // Declared before the registry, since the registry's initialiser creates an object and needs a
    // running engine.
    test::TestEngine game{Settings()};
    CountingRegistry& registry = engine::CreateObject("Registry").Add<CountingRegistry>();
};

TEST_F(Enemies, SpawnOnceDieOnceAndCanDieAgainWhenResurrected) {
    auto& enemy = Make<StationaryEnemy>();
    // The first life starts with a spawn, the second with a resurrection. The repeated spawn, the
    // second kill and the spawn after death must leave the counters alone, so both equal the
    // number of lives.
    for (int life = 1; life <= 2; ++life) {
        life == 1 ? enemy.Spawn() : enemy.Resurrect();
        enemy.Spawn();
        game.Step(3);
        enemy.Kill();
        game.Step(3);
        enemy.Kill();
        enemy.Spawn();
        game.Step(3);
        EXPECT_EQ(registry.spawns, life);
        EXPECT_EQ(registry.kills, life);
    }
}

TEST_F(Enemies, WithAnimationsHideUntilSpawnedAndReportTheKillLate) {
    // Held as a reference that empties when the object is destroyed, which the check after the
    // kill relies on.
    const engine::Ref enemy = Make<StationaryEnemy>();
    enemy->_showSpawnTweenAnimation = enemy->_showKilledTweenAnimation = enemy->_destroyOnHealthZero = true;
    game.Step();
    EXPECT_EQ(enemy->_animationTransform->LocalScale().x, 0);
    enemy->Spawn();
    game.Run(0.5f);
    EXPECT_EQ(enemy->_animationTransform->LocalScale().x, 1);

    enemy->Kill();
    // The report comes with the end of the closing animation, somewhere between 0.22 and 0.29
    // seconds after the kill.
    game.Run(0.22f);
    EXPECT_EQ(registry.kills, 0);
    game.Run(0.07f);
    EXPECT_EQ(registry.kills, 1);
    EXPECT_FALSE(enemy);
    EXPECT_TRUE(registry.GetListOfAI().empty());
}

TEST_F(Enemies, AreListedByDistance) {
    // Distances from the registry at the origin are 10, 1 and 5. Sorting by the signed x instead
    // would put -5 first.
    for (const float x : {10.0f, 1.0f, -5.0f}) Make<StationaryEnemy>({x, 0, 0});
    std::vector<float> order;
    for (const auto& enemy : registry.GetListOfAIByDistance(registry.GetTransform())) {
        order.push_back(enemy->GetTransform().Position().x);
    }
    EXPECT_THAT(order, testing::ElementsAre(1, -5, 10));
}

TEST_F(Enemies, APatrolTurnsAtItsEdge) {
    auto& patrol = Make<LeftRightPatrolEnemy>();
    patrol._horizontalDisplacement = 2;
    patrol._velocity = 2;
    patrol._movingObject = patrol._animationTransform;
    // A second passes before the spawn and must not count as patrol time.
    game.Run(1.0f);
    patrol.Spawn();
    game.Run(2.5f);
    // 2.5 seconds at speed 2 make 5 units: 2 out to the edge, then 3 back, which ends at -1.
    EXPECT_NEAR(patrol._movingObject->LocalPosition().x, -1, 0.15f);
}

TEST_F(Enemies, AStraferBacksAwayFromThePlayerInTheFreeLane) {
    for (const float freeLane : {-2.0f, 2.0f}) {
        // The two rounds share one scene, so they run at heights 10 and 90 to stay out of each
        // other's way.
        const float height = 50 + 20 * freeLane;
        auto& strafer = Make<StrafingEnemy>({0, height, 0});
        strafer.GetTransform().SetEuler({0, 180, 0});
        strafer.Spawn();
        // For the free lane -2 the box is centred on 0.5 and spans -1.4 to 2.4. That blocks the
        // middle and the lane at 2 but leaves -2 open.
        AddBox(kObstacle, {-freeLane / 4, height, 0}, {3.8f, 2, 200});
        game.Run(0.5f);
        // Without a player in sight the strafer must not move forward or back.
        EXPECT_EQ(strafer.GetTransform().Position().z, 0);

        AddBox(kPlayer, {0, height + 1, -8}, glm::vec3(1));
        game.Run(1.5f);
        EXPECT_NEAR(strafer.GetTransform().Position().x, freeLane, 0.06f);
        // Turned by 180 degrees it faces the player at z -8, so backing away means growing z:
        // about 10 units a second for 1.5 seconds.
        EXPECT_NEAR(strafer.GetTransform().Position().z, 15, 0.3f);
    }
}

TEST_F(Enemies, AWalkerKeepsToItsTargetTransformAndReportsItsApproach) {
    engine::SceneObject& object = engine::CreateObject("Walker", {0, 6, 0});
    auto& walker = object.Add<NavMeshMovementComponent>();
    walker._navMeshAgentReference = object.Add<engine::NavAgent>();
    walker._stopingDistance = 1;
    engine::Transform& target = engine::CreateObject("Goal", {8, 0, -4}).GetTransform();
    game.Step();

    std::vector<float> progress;
    int arrivals = 0;
    walker.MoveTo(target);
    // The walker keeps following the transform from the first call and ignores this position, but
    // the two callbacks given here are still the ones that report.
    walker.MoveTo(
        {-20, 0, 0}, [&](float share) { progress.push_back(share); }, [&] { ++arrivals; });
    game.Run(5.0f);
    EXPECT_EQ(arrivals, 1);
    // The walker stops at its stopping distance of 1 from the goal rather than on it, with a
    // little slack.
    EXPECT_NEAR(glm::distance(object.GetTransform().Position(), target.Position()), 1.05f, 0.06f);
    ASSERT_FALSE(progress.empty());
    EXPECT_NEAR(progress.front(), 0.2f, 0.05f);
    EXPECT_NEAR(progress.back(), 1.0f, 0.06f);
}

}  // namespace
