/*
 * Checks what the player sees and feels during a race: the floating loss numbers, the wheel
 * counter, the vehicle's wobble after an impact and the foam of its wakes. Most tests start a
 * buggy without gripping, so that it stands still, and then call the effect's controller directly.
 * The game is then stepped by set times, because the effects are delayed, fade or travel. The wake
 * test is the one that drives.
 */
#include <gmock/gmock.h>

#include "content/race/test_race.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "game/race/car_bounce_controller.h"
#include "game/race/player_effects_controller.h"
#include "game/race/water_marks.h"
#include "modules/hud/bar_ui.h"
#include "modules/hud/floaty_text.h"

namespace test {
namespace {

using testing::UnorderedElementsAreArray;

// The order in which the numbers are found carries no meaning, so callers compare the result
// without regard to it.
std::vector<std::string> NumbersShown() {
    std::vector<std::string> texts;
    for (const auto& number : engine::FindAll<TROV::FloatyText>()) texts.push_back(number->text->text);
    return texts;
}

TEST(RaceHud, APartsLossesAreSummedAndTheSmallOnesLeftOut) {
    const struct {
        const char* name;
        std::vector<float> losses;
        bool onAPart;
        // Losses on a part end up in one whole number: -0.5 and -0.4 make -0.9, shown as -1, and
        // the further -0.2 does not change that. Losses given without a part are not summed, and
        // even a small one is shown.
        std::vector<std::string> shown;
    } cases[] = {
        {"four small ones", {-0.2f, -0.2f, -0.2f, -0.2f}, true, {}},
        {"three, one of them small", {-0.5f, -0.4f, -0.2f}, true, {"-1"}},
        {"a small one at the vehicle", {-0.2f}, false, {engine::ToText(-0.2f, "0")}},
        {"two at the vehicle", {-3.0f, -5.0f}, false, {"-3", "-5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new race for each case keeps the numbers of the last one out of the count.
        TestRace race(Buggy(), StraightTrack(100));
        race.PressStart();
        race.game.Run(1.0f);
        ASSERT_THAT(NumbersShown(), testing::IsEmpty());

        engine::Ref<engine::Transform> part;
        if (c.onAPart) part = race.BlockAt(0, 0).GetTransform();
        for (const float loss : c.losses) PlayerEffectsController::ShowHPLoss(part, loss);
        // The numbers come between 0.3 and 0.4 seconds after the loss, which is the time in which
        // further losses can join it.
        race.game.Run(0.3f);
        EXPECT_THAT(NumbersShown(), testing::IsEmpty());
        race.game.Run(0.1f);
        EXPECT_THAT(NumbersShown(), UnorderedElementsAreArray(c.shown));
    }
}

TEST(RaceHud, ALossIsShownBesideTheHealthBarRatherThanRisingThroughIt) {
    TestRace race(Buggy(), StraightTrack(100));
    race.PressStart();
    race.game.Run(1.0f);
    PlayerEffectsController::ShowHPLoss(race.BlockAt(0, 0).GetTransform(), -12.0f);
    race.game.Run(0.4f);

    const auto numbers = engine::FindAll<TROV::FloatyText>();
    ASSERT_EQ(numbers.size(), 1u);
    const engine::Widget& bar = engine::Widget::Of(PlayerEffectsController::Instance->bar->Owner());
    // Both positions are centres, so the two do not overlap once they are further apart than half
    // their joint width: a bar of 200 and a text of 40 need more than 120.
    const float apart =
        std::abs(engine::Widget::Of(numbers[0]->Owner()).AnchoredPosition().x - bar.AnchoredPosition().x);
    EXPECT_GT(apart, (bar.Size().x + numbers[0]->text->TextSize().x) / 2);
}

TEST(RaceHud, TheWheelCounterWarnsAsWheelsAreLost) {
    TestRace race(Buggy(), StraightTrack(100));
    race.PressStart();
    const engine::Label& counter = *PlayerEffectsController::Instance->wheelCountText;
    const struct {
        std::string text;
        engine::Color color;
    } steps[] = {
        {"车轮: 4/4", engine::colors::kWhite},
        {"车轮: 3/4", {0.75f, 0.0f, 0.0f}},
        {"车轮: 2/4\nCritical!", engine::colors::kRed},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.text);
        EXPECT_EQ(counter.text, step.text);
        EXPECT_EQ(counter.color, step.color);
        // The wheel goes after the checks, so a step describes the vehicle as the previous pass
        // left it. The text is then refreshed by hand rather than waited for.
        race.Garage().wheels.front()->KnockOffPArt();
        race.game.Step();
        PlayerEffectsController::Instance->UpdateWheelText();
    }
}

/// Gives a vehicle's wobble the settings that the controller comes with, which the game tunes.
CarBounceController& UntunedWobble() {
    CarBounceController& bounce = *TestRace::Car().Owner().Get<CarBounceController>();
    bounce.minAmplitude = 0.5f;
    bounce.maxAmplitude = 2.0f;
    bounce.baseAmplitudeMult = 2.0f;
    bounce.amplitudeHalfLife = 1.0f;
    bounce.discardApmlitude = 0.1f;
    bounce.waveSpeed = 1.0f;
    bounce.lambda = 1.0f;
    return bounce;
}

// The impact of 3 is capped at the greatest amplitude, 2, and doubled by the multiplier to give 4.
// Beyond four wheels it shrinks with the root of their number: six leave 4 * sqrt(4 / 6), about
// 3.27.
TEST(RaceHud, AnImpactsWaveIsSharedAmongTheWheels) {
    Vehicle sixWheels = Buggy();
    sixWheels.cells.push_back({0, -1, kCrate, kBasic, kBasic});
    const struct {
        const char* name;
        Vehicle vehicle;
        float amplitude;
    } cases[] = {
        {"four wheels", Buggy(), 4.0f},
        {"six wheels", sixWheels, 4.0f * std::sqrt(4.0f / 6.0f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestRace race(c.vehicle, StraightTrack(100));
        race.PressStart();
        race.game.Run(1.0f);
        CarBounceController& bounce = UntunedWobble();
        const float impactTime = engine::time::Now();
        bounce.ReportNewImpact({}, 3.0f);
        race.game.Step(15);

        // At the point of impact the wave has one swing a second and halves each second. After 15
        // frames, a quarter of a second, four wheels give 4 * 0.84 * -1, about -3.36, and the
        // factor 0.25 scales that to about -0.84.
        const float age = engine::time::Now() - impactTime;
        const float expected = c.amplitude * std::exp2(-age) * std::sin(-age * 2.0f * engine::kPi);
        EXPECT_NEAR(bounce.GetParticleOffset({}, 0.25f), expected * 0.25f, 1e-4f);
    }
}

TEST(RaceHud, AnImpactSpreadsAtTheWaveSpeedOnceTheLaunchHasSettled) {
    TestRace race(Buggy(), StraightTrack(100));
    race.PressStart();
    CarBounceController& bounce = UntunedWobble();
    const glm::vec3 near{0.0f, 0.0f, 0.25f};
    const glm::vec3 far{2.0f, 0.0f, 0.0f};

    // At one unit a second the front would pass the near point after a quarter of a second, so a
    // zero at half a second means that the impact was dropped.
    bounce.ReportNewImpact({}, 3.0f);
    race.game.Run(0.5f);
    EXPECT_EQ(bounce.GetParticleOffset(near, 1.0f), 0.0f) << "within the settling time";

    bounce.ReportNewImpact({}, 0.4f);
    race.game.Run(0.5f);
    EXPECT_EQ(bounce.GetParticleOffset(near, 1.0f), 0.0f) << "below the least amplitude";

    bounce.ReportNewImpact({}, 3.0f);
    // The far point is two units away and the front needs two seconds to get there, so the checks
    // at 1.9 and 2.1 seconds stand on either side of its arrival.
    race.game.Run(1.9f);
    EXPECT_NE(bounce.GetParticleOffset(near, 1.0f), 0.0f);
    EXPECT_EQ(bounce.GetParticleOffset(far, 1.0f), 0.0f) << "before the front has come";
    race.game.Run(0.2f);
    EXPECT_NE(bounce.GetParticleOffset(far, 1.0f), 0.0f);
}

TEST(RaceHud, TheWakesFoamOnTheWaterAndFanOutBehind) {
    TestRace race(Buggy(),
                  StraightTrack(200, {{.kind = content::Thing::Kind::Water, .at = 80, .length = 40}}));
    const auto wakes = race.Car().Owner().GetAllInChildren<WaterMarks>();
    ASSERT_EQ(wakes.size(), 2u);
    const auto foaming = [&] {
        return std::ranges::count_if(wakes,
                                     [](const auto& wake) { return wake->_waterParticle->IsEmitting(); });
    };
    race.Go();
    ASSERT_TRUE(race.DriveTo(50));
    EXPECT_EQ(foaming(), 0);
    ASSERT_TRUE(race.DriveTo(80));
    EXPECT_EQ(foaming(), 2);

    const engine::Transform& car = race.Car().GetTransform();
    for (const auto& wake : wakes) {
        // The sign of side tells on which flank the wake sits. For one on the right it is
        // positive, so the spray must have a negative part along the car's right, which makes the
        // product negative.
        const float side = glm::dot(wake->GetTransform().Position() - car.Position(), car.Right());
        const glm::vec3 spray = wake->GetTransform().Forward();
        EXPECT_LT(glm::dot(spray, car.Forward()), 0.0f) << "backward";
        EXPECT_LT(glm::dot(spray, car.Right()) * side, 0.0f) << "and across, toward the other side";
    }
    ASSERT_TRUE(race.DriveTo(120));
    EXPECT_EQ(foaming(), 0);
}

}  // namespace
}  // namespace test
