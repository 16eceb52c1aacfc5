/*
 * Drives a controller through simulated frames and compares a log of timed callbacks with the
 * expected text. The fixture's callbacks stamp each entry with the seconds since `start`, so a
 * test moves that mark whenever it wants to measure from a new activation. Entry 0 of the
 * controller does not stack and entry 1 does, which lets one scenario show both behaviours.
 */
#include "modules/power_ups/power_up_controller.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "support/test_engine.h"

namespace {

using testing::ElementsAre;

class PowerUps : public testing::Test {
protected:
    PowerUps() { controller.powerUp = {{.isStackable = false}, {.isStackable = true}}; }

    // The callback captures `this` and reads `start` when it fires, not when it is made, so
    // resetting `start` also shifts entries from callbacks created earlier.
    PowerUpController::Action Noting(std::string what) {
        return
            [this, what] { heard.push_back(fmt::format("{} at {:.1f}", what, engine::time::Now() - start)); };
    }

    test::TestEngine game;
    PowerUpController& controller = engine::CreateObject("Power-ups").Add<PowerUpController>();
    std::vector<std::string> heard;
    float start = engine::time::Now();
};

TEST_F(PowerUps, LastTheirTimeAtAnyFrameRate) {
    for (const float rate : {25.0f, 60.0f, 144.0f}) {
        game.Clock().frameTime = 1.0f / rate;
        heard.clear();
        start = engine::time::Now();
        controller.ActivePowerUp(0, Noting("start"), Noting("warning"), Noting("end"));
        game.Run(6.0f);
        EXPECT_THAT(heard, ElementsAre("start at 0.0", "warning at 4.9", "end at 5.0")) << rate;
    }
}

TEST_F(PowerUps, ASecondActivationStartsOverOrStacksAndReplacesTheCallbacks) {
    for (const int index : {0, 1}) controller.ActivePowerUp(index, {}, Noting("first"), Noting("first"));
    game.Run(1.0f);
    // The empty warning slot replaces the earlier one, so neither "first" callback is heard. Entry
    // 0 starts over at 1 s and ends at 1 + 5 = 6, while entry 1 adds its times and ends at 5 + 5 =
    // 10.
    controller.ActivePowerUp(0, {}, {}, Noting("plain"));
    controller.ActivePowerUp(1, {}, {}, Noting("stacked"));
    game.Run(10.0f);
    EXPECT_THAT(heard, ElementsAre("plain at 6.0", "stacked at 10.0"));
}

TEST_F(PowerUps, ACallbackMayActivateItsOwnPowerUpAgain) {
    // The inner activation happens while the first end at 5 s is being handled, so the controller
    // must not clear the new run afterwards; it ends at 10 s.
    controller.ActivePowerUp(0, {}, {}, [&] { controller.ActivePowerUp(0, {}, {}, Noting("end")); });
    game.Run(11.0f);
    EXPECT_THAT(heard, ElementsAre("end at 10.0"));
}

TEST_F(PowerUps, CountAgainAfterTheirObjectWasSwitchedOffMidway) {
    controller.ActivePowerUp(0, {}, {}, Noting("lost"));
    game.Run(1.0f);
    controller.Owner().SetActive(false);
    game.Step();
    controller.Owner().SetActive(true);
    game.Step();
    start = engine::time::Now();
    controller.ActivePowerUp(0, {}, {}, Noting("end"));
    game.Run(6.0f);
    EXPECT_THAT(heard, ElementsAre("end at 5.0"));
}

TEST_F(PowerUps, AResetOrABadIndexCallsNothing) {
    controller.ActivePowerUp(0, {}, Noting("warning"), Noting("end"));
    EXPECT_TRUE(controller.IsPowerUpActive(0));
    controller.ResetPowerUp();
    // Two entries exist, so index 2 is out of range and logs the first error; the query for -1
    // below logs the second.
    controller.ActivePowerUp(2, Noting("start"));
    game.Run(6.0f);
    EXPECT_FALSE(controller.IsPowerUpActive(-1));
    EXPECT_THAT(heard, testing::IsEmpty());
    EXPECT_THAT(game.TakeErrors(), ElementsAre("Invalid PowerUp Index", "Invalid PowerUp Index"));
}

}  // namespace
