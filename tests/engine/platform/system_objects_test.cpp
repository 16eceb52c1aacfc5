#include "engine/platform/system_objects.h"

#include <gmock/gmock.h>

#include "support/recording_vibrator.h"
#include "support/test_engine.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Object = std::shared_ptr<SystemObject>;

Object VibratorOf(const Object& context) {
    return context->Call<Object>("getSystemService",
                                 SystemConstant("android.content.Context", "VIBRATOR_SERVICE"));
}

TEST(SystemObjects, TheVibratorServiceStandsForTheEnginesVibrator) {
    auto motor = std::make_shared<test::RecordingVibrator>();
    EngineSettings settings;
    settings.services.Provide<Vibrator>(motor);
    test::TestEngine game(std::move(settings));

    const Object application = CurrentActivity()->Call<Object>("getApplicationContext");
    const Object vibrator = VibratorOf(application);
    ASSERT_NE(vibrator, nullptr);
    EXPECT_TRUE(vibrator->Call<bool>("hasVibrator"));
    vibrator->Call("vibrate", std::int64_t{40});
    vibrator->Call("vibrate", std::vector<std::int64_t>{10, 20}, std::int64_t{0});
    vibrator->Call("cancel");
    // A plain duration arrives as a pattern with no wait and no repeat: 40 becomes "0 40 from -1".
    // A pattern passes through unchanged with its repeat index.
    EXPECT_THAT(motor->requests, ElementsAre("0 40 from -1", "10 20 from 0", "cancel"));
}

TEST(SystemObjects, ADesktopHasNoMotorAndNoOtherServices) {
    test::TestEngine game;
    const Object activity = CurrentActivity();
    const Object vibrator = VibratorOf(activity);
    ASSERT_NE(vibrator, nullptr);
    EXPECT_FALSE(vibrator->Call<bool>("hasVibrator"));
    EXPECT_NO_THROW(vibrator->Call("vibrate", std::int64_t{40}));
    // An unknown service gives null, whereas unknown methods and constants, and arguments of the
    // wrong type, throw.
    EXPECT_EQ(activity->Call<Object>("getSystemService", std::string("camera")), nullptr);

    EXPECT_THROW(vibrator->Call("vibrate", std::string("long")), std::invalid_argument);
    EXPECT_THROW(activity->Call("finish"), std::invalid_argument);
    EXPECT_THROW(SystemConstant("android.content.Context", "CAMERA_SERVICE"), std::invalid_argument);
}

}  // namespace
}  // namespace engine
