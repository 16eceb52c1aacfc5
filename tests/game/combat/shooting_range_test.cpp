/*
 * Checks the guns of a tower against zombies, from choosing a target to reusing bullets. The scene
 * builder sets up the ground and the tower and stores its guns in the fixture, after which the
 * level is started. Tests then either let zombies run at the guns or place dummies that stand
 * still.
 */
#include "scenes/shooting_range.h"

#include <gmock/gmock.h>

#include "engine/navigation/nav_agent.h"
#include "game/combat/weapon_behaviour.h"
#include "game/combat/zombie_behaviour.h"
#include "modules/lifecycle/game_manager.h"
#include "modules/stats/health_stat_controller.h"
#include "support/test_engine.h"

namespace {

struct ShootingRange : testing::Test {
    ShootingRange() { test::StartLevel(); }

    static ZombieBehaviour& AddDummy(glm::vec3 position) {
        ZombieBehaviour& zombie = test::AddRangeZombie(position);
        // Without its agent the zombie stays where it was put, so distances and angles hold for
        // the whole test.
        zombie.Owner().Get<engine::NavAgent>()->SetEnabled(false);
        zombie.Spawn();
        return zombie;
    }

    // Must be declared before the engine, whose construction runs the scene builder that fills
    // this list.
    engine::Refs<WeaponBehaviour> guns;
    test::TestEngine game{test::CombatScene([this] {
        test::BuildRangeGround();
        guns = test::AddRangeTower();
    })};
};

TEST_F(ShootingRange, EachGunKillsTheZombieThatRunsAtItsSideUntilTheLevelEnds) {
    std::array<int, 4> hits{};
    for (int side = 0; side < 4; ++side) {
        guns[side]->OnHitEvent.Add([&hits, side](auto&...) { ++hits[side]; });
        test::AddRangeZombie(guns[side]->GetTransform().Forward() * 18.0f).Spawn();
    }
    ASSERT_TRUE(
        game.RunUntil([] { return ZombieAIController::Current()->NumberOfSpawnedZombies() == 0; }, 2.5f));
    // Each zombie takes two hits, and no gun may fire at one that is already dead.
    EXPECT_THAT(hits, testing::Each(2));
    EXPECT_TRUE(game.RunUntil([] { return !engine::FindFirst<BulletParticle>(); }, 1.0f));

    Shared::GameManager::Instance->OnLevelCompleteEvent()->Raise();
    // Stands well within reach, so it survives only if the guns have ceased fire at the end of the
    // level.
    const ZombieBehaviour& late = AddDummy({0, 0, 10});
    game.Run(3.0f);
    EXPECT_TRUE(late.IsAlive());
    EXPECT_FALSE(engine::FindObject("FakeForward_Gun"));
}

TEST_F(ShootingRange, AGunTakesTheNearestZombieInItsCone) {
    const auto& far = AddDummy({0, 0, 30});
    // Seen from the origin, this dummy is about 60 degrees above the z axis and the next one 76
    // degrees to its side. Both are closer than the far one but outside the cone. The one added
    // later is 39 degrees off and 12.8 away, so it beats the one at 30.
    AddDummy({0, 8.7f, 5});
    AddDummy({8, 0, 2});
    EXPECT_EQ(guns[0]->GetTarget(), engine::Ref(far.GetTransform()));
    const auto& near = AddDummy({-8, 0, 10});
    EXPECT_EQ(guns[0]->GetTarget(), engine::Ref(near.GetTransform()));
}

TEST_F(ShootingRange, ABulletThatKillsSeveralIsPooledOnce) {
    guns[0]->ChangeWeaponAsset(std::make_shared<GenericWeaponAsset>());
    guns[0]->SetAddtionalDamage(50);
    for (int i = 0; i < 3; ++i) AddDummy({0, 0, 10});
    // Stops the automatic fire, so the bullets come from the calls to Shoot alone.
    guns[0]->SetShootingStatus(false);
    guns[0]->Shoot();
    game.Run(1.0f);
    EXPECT_EQ(ZombieAIController::Current()->NumberOfSpawnedZombies(), 0);

    guns[0]->Shoot();
    guns[0]->Shoot();
    game.Run(0.1f);
    // Had the bullet been returned once per kill, both shots would get the same instance and only
    // one would be found.
    EXPECT_EQ(engine::FindAll<BulletBehaviour>().size(), 2u);
}

}  // namespace
