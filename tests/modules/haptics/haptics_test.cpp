/*
 * Checks the haptic switch, the example panel and the static vibration calls. The fixture gives
 * the engine a recording vibrator, so a test can compare the exact list of requests that reached
 * the device. Whether feedback is on is kept in the preferences and so outlives a restart of the
 * engine.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text_field.h"
#include "modules/haptics/haptic_feedback_controller.h"
#include "modules/haptics/vibration.h"
#include "modules/haptics/vibration_example.h"
#include "support/recording_vibrator.h"
#include "support/test_engine.h"

namespace {

using testing::ElementsAre;

class Haptics : public testing::Test {
protected:
    engine::EngineSettings WithVibrator() {
        engine::EngineSettings settings;
        settings.services.Provide<engine::Vibrator>(vibrator);
        return settings;
    }

    static HapticFeedbackController& AddSwitch() {
        return engine::CreateObject("Haptics").Add<HapticFeedbackController>();
    }

    // Must stay above the engine: WithVibrator reads this pointer while the engine is being built,
    // and members are initialized in declaration order. Since the pointer is shared, the test can
    // still read the requests afterwards.
    std::shared_ptr<test::RecordingVibrator> vibrator = std::make_shared<test::RecordingVibrator>();
    test::TestEngine game{WithVibrator()};
};

TEST_F(Haptics, TapsUntilSwitchedOffAndRemembersThat) {
    AddSwitch().TapVibrate();
    HapticFeedbackController::Instance->DisableHapticFeedback();
    game.Restart();
    HapticFeedbackController& haptics = AddSwitch();
    haptics.TapVibrate();
    // The first tap buzzes although nothing was stored yet, so feedback is on by default. The tap
    // after the restart adds no request.
    EXPECT_THAT(vibrator->requests, ElementsAre("buzz"));

    haptics.EnableHapticFeedback();
    EXPECT_TRUE(haptics.IsHapticFeedbackEnabled());
    engine::Prefs().SetInt("IS_HAPTIC_FEEDBACK_ENABLED", 2);
    // A stored 2 reads as off, so the setting is not simply a test for nonzero.
    EXPECT_FALSE(haptics.IsHapticFeedbackEnabled());
}

TEST_F(Haptics, TheExamplePlaysWhatItsFieldsSay) {
    engine::SceneObject& panel = engine::CreateObject("Panel");
    auto& example = panel.Add<VibrationExample>();
    for (auto* field : {&example.inputTime, &example.inputPattern, &example.inputRepeat}) {
        *field = panel.Add<engine::TextField>();
    }
    example.inputTime->text = "250";
    example.inputPattern->text = "0, 100,50";
    example.inputRepeat->text = "1";
    example.TapVibrateCustom();
    example.TapVibratePattern();
    example.TapCancelVibrate();
    EXPECT_TRUE(gameplay::Vibration::HasVibrator());

    example.inputTime->text = "long";
    example.inputPattern->text = "0,,50";
    example.TapVibrateCustom();
    example.TapVibratePattern();
    // A single time of 250 is sent as a pattern with a wait of 0 and no repeat, marked by -1.
    // Spaces in the pattern field are accepted, but the word and the empty entry are logged and
    // send nothing.
    EXPECT_THAT(vibrator->requests, ElementsAre("0 250 from -1", "0 100 50 from 1", "cancel"));
    EXPECT_EQ(game.TakeErrors().size(), 2u);
}

TEST(Vibration, ComesToNothingWithoutAVibrator) {
    test::TestEngine game;
    // An engine without the vibrator service must turn each of these calls into a harmless no-op.
    EXPECT_FALSE(gameplay::Vibration::HasVibrator());
    EXPECT_NO_THROW(gameplay::Vibration::Vibrate());
    EXPECT_NO_THROW(gameplay::Vibration::Vibrate(100));
    EXPECT_NO_THROW(gameplay::Vibration::Cancel());
}

}  // namespace
