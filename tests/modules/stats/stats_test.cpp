/*
 * Follows a health value as it walks toward its target over several frames, and checks death,
 * immunity, callbacks and saved upgrades. Changes add up on the target at once, while the current
 * value and the finishing events lag behind, so most tests run the clock before reading.
 * MakeHealth applies the common maximum of 100 first and then the test's own settings, so those
 * can override it.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "modules/stats/health_stat_controller.h"
#include "modules/stats/stat_upgrade.h"
#include "support/test_engine.h"

namespace {

using testing::ElementsAre;

struct Stats : testing::Test {
    static HealthStatController& MakeHealth(
        const std::function<void(HealthStatController&)>& configure = {}) {
        return engine::CreateObject("Health").Add<HealthStatController>([&](auto& health) {
            health._stat = 100.0f;
            if (configure) configure(health);
        });
    }

    test::TestEngine game;
};

TEST_F(Stats, WalksToTheSumOfItsChangesAndReportsTheLast) {
    auto& health = MakeHealth();
    std::vector<glm::vec3> finished;
    // Both events go into one list, so the test also fixes their order: the value in points first,
    // then the share of the maximum.
    health.OnPassingStatValue.Add(
        [&](float old, float now, float by) { finished.emplace_back(old, now, by); });
    health.OnPassingInterpolatedStatValue.Add(
        [&](float old, float now, float by) { finished.emplace_back(old, now, by); });
    game.Step();

    health.Damage(25);
    health.Damage(25);
    game.Run(0.25f);
    // Halfway through a walk of about half a second, the value has covered around half of the way
    // from 100 to 50.
    EXPECT_NEAR(health.CurrentStatValue(), 74, 3);
    EXPECT_THAT(finished, testing::IsEmpty());
    game.Run(0.35f);
    // The report describes the last change alone, 75 to 50, and not the whole walk. In the second
    // entry the values are divided by 100 but the change stays in points.
    EXPECT_THAT(finished, ElementsAre(glm::vec3(75, 50, -25), glm::vec3(0.75f, 0.5f, -25)));

    health.Restore(500);
    game.Run(1.0f);
    EXPECT_EQ(health.CurrentStatValue(), 100);
}

TEST_F(Stats, DiesOnceInEachLifeAndShowsItself) {
    auto& bar = engine::CreateObject("Bar").Add<engine::Image>();
    auto& text = engine::CreateObject("Text").Add<engine::Label>();
    const engine::Ref corpse = engine::CreateObject("Corpse");
    int deaths = 0;
    auto& health = MakeHealth([&](auto& stat) {
        // With 0 the value jumps straight to its target, so text and bar can be checked right
        // after Damage without a step.
        stat._stateChangeAnimationSpeed = 0;
        stat._healthBar = bar;
        stat._healthText = text;
        stat._lerpColor = true;
        stat._destroyingObject = corpse;
        stat.OnHealthZeroEvent.Bind([&](auto&) { ++deaths; });
    });
    EXPECT_EQ(text.text, "100.00");

    health.Damage(75);
    EXPECT_EQ(text.text, "25.00");
    EXPECT_EQ(bar.fillAmount, 0.25f);
    // The colour runs from red at empty to green at full, so a quarter of the health is 0.75 red
    // and 0.25 green.
    EXPECT_EQ(bar.color, (engine::Color{0.75f, 0.25f, 0, 1}));
    // The second blow lands on something already dead and must not raise the count again.
    for (int blow = 0; blow < 2; ++blow) {
        health.Damage(1000);
        game.Step(4);
    }
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(corpse);

    health.Resurrect();
    // The corpse was destroyed in the first life, so the second death runs with a reference that
    // is already empty.
    health.Damage(1000);
    game.Step(4);
    EXPECT_EQ(deaths, 2);
}

TEST_F(Stats, MovesAgainAfterBeingDeactivatedInTheMiddleOfAChange) {
    auto& health = MakeHealth();
    health.Damage(50);
    game.Step(3);
    health.Owner().SetActive(false);
    // Switching the object off interrupts the walk. The change asked for meanwhile is kept, and
    // the one after reactivation sets the value moving again: 100 - 50 - 5 - 5 = 40.
    health.Damage(5);
    health.Owner().SetActive(true);
    health.Damage(5);
    game.Run(1.0f);
    EXPECT_EQ(health.CurrentStatValue(), 40);
}

TEST_F(Stats, FollowsAChangeAskedForAsTheLastOneFinishes) {
    auto& health = MakeHealth();
    health.OnHealthValueChangedEvent.Add([](auto& stat, float, float, float change) {
        // Restore is called from inside the finishing event. The sign check keeps the resulting +4
        // from asking for another restore, so the value settles at 90 + 4 = 94.
        if (change < 0) stat.Restore(4);
    });
    health.Damage(10);
    game.Run(1.0f);
    EXPECT_EQ(health.CurrentStatValue(), 94);
}

TEST_F(Stats, IsImmuneForAWhileAfterALossHasFinished) {
    auto& health = MakeHealth([](auto& stat) { stat._isImmunityOnHitEnabled = true; });
    // The first two blows land together, because immunity begins when a loss has finished and not
    // when it is dealt, giving 80. The third, 0.5 s later, is ignored; a further second ends the
    // immunity and the fourth brings 70.
    const struct {
        float thenWait;
        float left;
    } blows[] = {{0.0f, 100}, {0.5f, 80}, {1.0f, 80}, {0.5f, 70}};
    for (const auto& blow : blows) {
        health.Damage(10);
        game.Run(blow.thenWait);
        EXPECT_NEAR(health.CurrentStatValue(), blow.left, 2);
    }
    // The run stops before the immunity after the fourth blow ends, so its end is logged once.
    EXPECT_EQ(game.CountLogged("_canBeDamaged = True"), 1);
}

TEST_F(Stats, AnUpgradeRaisesTheMaximumAndSurvivesARestart) {
    engine::Ref<HealthStatUpgrade> upgrade;
    const auto build = [&] {
        upgrade = engine::CreateObject("Upgrade").Add<HealthStatUpgrade>();
        upgrade->_statControllerReference = MakeHealth();
        upgrade->_statUniqueID = "armour";
        upgrade->_baseUpgradeCost = 30;
        upgrade->_healthIncreasePerLevel = 0.25f;
    };
    engine::Build(build);
    // The sum offered has to exceed the price: 30 does not buy a level priced at 30, but 31 does.
    EXPECT_FALSE(upgrade->TryUpgradeStat(30));
    EXPECT_TRUE(upgrade->TryUpgradeStat(31));
    EXPECT_TRUE(upgrade->TryUpgradeStat(31));
    EXPECT_EQ(upgrade->UpgradeCost(), 60);

    game.Restart();
    // The same id, "armour", is what lets the rebuilt upgrade find its saved level.
    engine::Build(build);
    EXPECT_EQ(engine::Prefs().GetInt("UpgradableStat_armour"), 2);
    // Two levels of a quarter each raise the maximum to 100 * 1.5 = 150, while the current value
    // stays at 100.
    EXPECT_EQ(upgrade->_statControllerReference->MaxStatValue(), 150);
    EXPECT_EQ(upgrade->_statControllerReference->CurrentStatValue(), 100);
}

}  // namespace
