/*
 * Swipes across empty space beside the vehicle at several frame rates and speeds, and adds up the
 * yaw frame by frame to check that the total turn stays within the same bounds.
 */
#include <gtest/gtest.h>

#include "content/garage/test_garage.h"
#include "engine/core/application.h"
#include "game/garage/base_rotator.h"

namespace {

using test::TestGarage;

/// Degrees that the vehicle turns, all told, through the swipe and the settling after it.
float TurnOfSwipe(TestGarage& garage, float seconds) {
    const BaseRotator& base = *engine::FindFirst<BaseRotator>();
    const auto yaw = [&] { return base.GetTransform().Euler().y; };
    const float width = engine::ScreenSize().x;
    // Rounded, not cut off: 0.3 seconds at 60 frames a second must give 18 frames even if the
    // division lands just below.
    const int frames = static_cast<int>(std::lround(seconds / garage.game.Clock().frameTime));

    float turned = 0.0f;
    float last = yaw();
    // Adding the short way between neighbouring frames carries the sum past the wrap: 350 to 10
    // degrees counts as 20, not -340. It holds while a frame turns less than half a circle.
    const auto follow = [&] {
        turned += engine::DeltaAngle(last, yaw());
        last = yaw();
    };
    garage.game.Press({0.02f * width, TestGarage::kEmptySpace.y});
    for (int frame = 1; frame <= frames; ++frame) {
        garage.game.MoveTo(
            {engine::Lerp(0.02f, 0.98f, float(frame) / float(frames)) * width, TestGarage::kEmptySpace.y});
        follow();
    }
    garage.game.Release();
    // The vehicle may go on turning after the release, so these frames count too.
    for (int frame = 0; frame < 120; ++frame) {
        garage.game.Step();
        follow();
    }
    return std::abs(turned);
}

TEST(Turning, ASwipeAcrossTheScreenTurnsTheVehicleRoundAtAnyFrameRate) {
    const struct {
        double frameTime;
        float seconds;
    } cases[] = {{1.0 / 120, 0.3f}, {1.0 / 60, 0.3f}, {1.0 / 60, 1.5f}, {1.0 / 30, 0.6f}, {1.0 / 30, 2.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{:.0f} frames a second, {} s", 1.0 / c.frameTime, c.seconds));
        TestGarage garage({.level = TestGarage::kLateLevel});
        garage.game.Clock().frameTime = c.frameTime;
        const float turned = TurnOfSwipe(garage, c.seconds);
        EXPECT_GE(turned, 180.0f);
        EXPECT_LE(turned, 240.0f);  // Half way round and a little more, not a spin.
    }
}

}  // namespace
