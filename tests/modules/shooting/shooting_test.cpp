/*
 * Fires a gun built from shared bullet and weapon assets and checks volley timing, bullet life and
 * interval shooting. The gun holds the same assets as the fixture, so a test can alter the weapon
 * after the gun exists. Bullets in flight are found by searching for active ones, which leaves
 * spent bullets out.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "modules/shooting/shooting_controller.h"
#include "support/test_engine.h"

namespace {

struct Shooting : testing::Test {
    Shooting() {
        bullet->_lifeTime = 2;
        bullet->_velocity = 10;
        bullet->_attackStat = std::make_shared<AttackStat>(AttackStat{{5}});
        bullet->_bulletTemplate = {"Bullet", [](auto& root) { root.template Add<GenericBulletBehaviour>(); }};
        weapon->_shootInterval = 0.25f;
        gun = engine::CreateObject("Gun").Add<GenericShootingController>([&](ShootingController& shooter) {
            shooter._defaultBulletAsset = bullet;
            shooter._defaultWeaponAsset = weapon;
            shooter._muzzleFlashTransform = shooter.GetTransform();
        });
    }

    static engine::Refs<BulletBehaviour> InFlight() { return engine::FindAll<BulletBehaviour>(); }

    test::TestEngine game;
    std::shared_ptr<BulletAsset> bullet = std::make_shared<GenericBulletAsset>();
    std::shared_ptr<WeaponAsset> weapon = std::make_shared<GenericWeaponAsset>();
    engine::Ref<GenericShootingController> gun;
};

TEST_F(Shooting, AVolleyFitsItsIntervalAndOnlyItsFirstBulletFliesStraight) {
    weapon->_bulletCount = 3;
    gun->Shoot();
    std::vector<float> times;
    // Subscribing after Shoot still hears all three shots, so the first one leaves in a later step
    // and not inside the call.
    gun->OnShootEvent.Add([&](auto&) { times.push_back(engine::time::Now()); });
    game.Run(0.5f);

    ASSERT_EQ(times.size(), 3u);
    // Three shots share the 0.25 s interval, about 0.083 s apart, so first and last are two gaps
    // or roughly 0.16 s apart.
    EXPECT_NEAR(times[2] - times[0], 0.16f, 0.025f);
    EXPECT_EQ(InFlight()[0]->TargetDirection(), engine::kForward);
    for (const int later : {1, 2}) {
        EXPECT_NE(InFlight()[later]->TargetDirection().x, 0);
        EXPECT_LE(engine::Angle(InFlight()[later]->TargetDirection(), engine::kForward), 3.01f);
    }
}

TEST_F(Shooting, ABulletEndsAtVelocityOverLifeTimeAndIsUsedAgain) {
    gun->SetAddtionalDamage(2);
    for (const float extraLife : {0.0f, 1.0f}) {
        // The extra life lengthens the flight from 2 s to 3 s, yet the bullet still ends at 10 / 2
        // = 5 units, so it flies slower instead of farther.
        gun->IncreaseTemporalShootngRange(extraLife);
        gun->Shoot(engine::kRight);
        game.Run(1.9f + extraLife);
        ASSERT_EQ(InFlight().size(), 1u);
        const auto fired = InFlight().front();
        // The asset's 5 plus the gun's additional 2.
        EXPECT_EQ(fired->BulletDamage(), 7);
        game.Run(0.2f);
        EXPECT_TRUE(InFlight().empty());
        EXPECT_EQ(fired->GetTransform().Position(), glm::vec3(5, 0, 0));
    }
    // Both rounds used the same bullet: a spent one is switched off and kept, not destroyed, so
    // `fired` stays valid above.
    EXPECT_EQ(engine::FindAll<BulletBehaviour>(engine::Inactive::Include).size(), 1u);
}

TEST_F(Shooting, AnIntervalShooterWaitsFirstUnlessItIsHurried) {
    weapon->_shootInterval = 1;
    gun->ResetTargetDirection();
    gun->SetShootingStatus(true);
    game.Run(0.9f);
    EXPECT_EQ(InFlight().size(), 0u);
    game.Run(0.2f);
    EXPECT_EQ(InFlight().size(), 1u);
    gun->ReduceRateOfFire(0.2f);
    // By now 1.4 s have passed; with the interval still at 1 s the second bullet would not appear
    // until about 2 s.
    game.Run(0.3f);
    EXPECT_EQ(InFlight().size(), 2u);
}

}  // namespace
