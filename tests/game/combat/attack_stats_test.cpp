/*
 * Checks how much health an attack takes and when a victim stops taking damage. A hazard and a
 * victim are placed at the same spot, and the physics of the running engine brings them into
 * contact. The loss then depends on the damage behaviour, the layer mask and the speed reported by
 * the car.
 */
#include "game/combat/attack_stats.h"

#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/vehicle/block.h"
#include "modules/stats/health_stat_controller.h"
#include "scenes/shooting_range.h"
#include "support/test_engine.h"

namespace {

using Behaviour = AttackStatController::DamageBehaviour;

constexpr int kVictims = 7;

HealthStatController& MakeVictim(int layer, glm::vec3 position) {
    engine::SceneObject& victim = engine::CreateObject("Victim", position);
    victim.SetLayer(layer);
    victim.Add<engine::BoxCollider>();
    // The values are set in the callback passed to Add, as part of creating the component.
    return victim.Add<HealthStatController>([](auto& health) {
        health._stat = 100.0f;
        health._stateChangeAnimationSpeed = 0;
    });
}

TEST(AttackStats, HurtWhatTheyTouchAsTheyAreSet) {
    const struct {
        const char* name;
        Behaviour behaviour;
        bool destroyOnHit;
        int layer;
        float carSpeed;
        float loss;
    } cases[] = {
        {"once", Behaviour::Once, false, kVictims, 1, 10},
        {"over two seconds", Behaviour::Overtime, false, kVictims, 1, 20},
        {"destroyed by its hit", Behaviour::Overtime, true, kVictims, 1, 10},
        {"at a standstill", Behaviour::Once, false, kVictims, 0, 2.5f},
        {"another layer", Behaviour::Once, false, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestEngine game;
        const HealthStatController& victim = MakeVictim(c.layer, {});
        const engine::Ref hazard = engine::CreateObject("Hazard");
        hazard->Add<engine::RigidBody>();
        hazard->Add<engine::SphereCollider>();
        auto& attack = hazard->Add<EnvironmentAttackStatController>([&](auto& stat) {
            stat._stat = 10.0f;
            stat._damageBehaviour = c.behaviour;
            stat._destroyOnHit = c.destroyOnHit;
            stat._attackLayer = engine::LayerMask::Of({kVictims});
            stat._doDamageRelativeToCarSpeed = true;
        });
        attack.OnRecievingInterpolatedVelocity(c.carSpeed);
        game.Run(2.0f);
        // The tolerance allows for damage that is summed up frame by frame.
        EXPECT_NEAR(100 - victim.CurrentStatValue(), c.loss, 0.5f);
        EXPECT_EQ(!hazard, c.destroyOnHit);
    }
}

TEST(AttackStats, AFallenBlockTakesNoMoreDamage) {
    test::TestEngine game(test::CombatScene([] {}));
    HealthStatController& health = MakeVictim(0, {});
    const Block& block = health.Owner().Add<Block>([](Block& part) { part.SetEnabled(false); });
    // Links the block's event to the health on the same object, so it has to be there before the
    // event is raised.
    health.Owner().Add<OnBodyPartKnockedOffListener>();
    health.Damage(10);
    block.OnPartKnockedOffEvent.Raise();
    health.Damage(10);
    game.Step(5);
    // Only the first hit counts, as a second would leave 80.
    EXPECT_EQ(health.CurrentStatValue(), 90);
}

}  // namespace
