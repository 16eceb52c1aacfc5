/*
 * Covers the modules that report to analytics: the service wrapper, the assistant that names
 * events on top of it, and the social module. Each test starts the modules it needs through Start,
 * which notes a module's colour once it reports ready, so the order of readiness can be compared.
 * What was sent is read from the scripted services.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "foundation/progress/level_loader.h"
#include "sdk/analytics/analytics_assistant.h"
#include "sdk/analytics/face_book_man.h"
#include "sdk/analytics/game_analytics_man.h"
#include "sdk/startup/vantor.h"
#include "support/scripted_services.h"
#include "support/test_engine.h"

namespace {

using testing::ElementsAre;
using VantorSDK::AnalyticsAssistant;
using VantorSDK::FaceBookMan;
using VantorSDK::GameAnalyticsMan;

struct Analytics : testing::Test {
    // The ready callback may come long after Start has returned, so it writes into the fixture and
    // not into a local.
    template <class Module>
    Module& Start() {
        auto& module = engine::CreateObject("Module").Add<Module>();
        module.InitializeSuperEarly(true,
                                    [this](auto& ready) { reported.emplace_back(ready.LogColorCode()); });
        return module;
    }

    std::vector<std::string> reported;  ///< The modules, by their colours.
    test::ScriptedServices services;
    test::TestEngine game{{.project = {.version = "1.2.3"}, .services = services.All()}};
};

TEST_F(Analytics, EventsAreNamedAfterTheLevel) {
    // The purchase event below reports this 2 as level 3, both at the end of its name and as its
    // value.
    LevelLoader::SetLevelData(2);
    AnalyticsAssistant::LevelStarted(1);
    AnalyticsAssistant::LevelFailed(250);
    AnalyticsAssistant::LevelCompleted(1000);
    AnalyticsAssistant::Purchase(PartType::Wheel, "Big Wheel");
    // The braces must survive as plain text in the event and in the coloured log, and must not be
    // taken for a format placeholder.
    AnalyticsAssistant::DesignEvent("Odd {0}");
    // Between them, the two lifetime events log one error, and neither adds an event to this
    // analytics service.
    AnalyticsAssistant::LogLifeTimeEvent(VantorSDK::LifeTimeEventID::d3_retained);
    AnalyticsAssistant::LogLifeTimeEvent(VantorSDK::LifeTimeEventID{4});

    // Level numbers are padded to three digits, so 1 becomes 001, while 1000 keeps all four.
    EXPECT_THAT(services.analytics->events,
                ElementsAre("start level_001", "fail level_250", "complete level_1000",
                            "design Purchase:Wheel:Big Wheel:3 = 3", "design Odd {0}"));
    EXPECT_EQ(game.CountLogged("<color=#00FFFF>Start level_001</color>"), 1);
    EXPECT_EQ(game.CountLogged("<color=#FFEB04>Odd {0}</color>"), 1);
    EXPECT_THAT(game.TakeErrors(), ElementsAre("Adjust event key missing"));
}

TEST_F(Analytics, TheAssistantIsReadyOnlyAfterTheServiceIs) {
    // Starting the assistant before the service module exists is an error in the order of calls,
    // and it throws.
    EXPECT_THROW(Start<AnalyticsAssistant>(), std::logic_error);

    Start<GameAnalyticsMan>();
    Start<AnalyticsAssistant>();
    game.Run(0.08f);
    EXPECT_THAT(reported, ElementsAre());
    EXPECT_FALSE(AnalyticsAssistant::Instance);

    // The service becomes ready somewhere between 0.08 and 0.13 seconds after its start, and the
    // assistant follows it.
    game.Run(0.05f);
    EXPECT_EQ(services.analytics->initializations, 1);
    // With the service already running, another assistant reports at once, which gives the second
    // FF00FF.
    Start<AnalyticsAssistant>();
    EXPECT_THAT(reported, ElementsAre("8CD14F", "FF00FF", "FF00FF"));
}

TEST_F(Analytics, WhereTrackingNeedsPermissionAnyAnswerStartsTheService) {
    VantorSDK::Vantor::SetIos14_5plusDetected(true);
    const auto& module = Start<GameAnalyticsMan>();
    // One second is far more than the start needs in the test above, so what holds it back is the
    // unanswered tracking request.
    game.Run(1.0f);
    EXPECT_EQ(services.analytics->initializations, 0);

    services.analytics->answerTracking(engine::TrackingAnswer::Denied);
    EXPECT_TRUE(module.IsReady());
    EXPECT_THAT(game.TakeErrors(), ElementsAre("GA : ATTListenerDenied"));
}

TEST_F(Analytics, TestEventsRunUntilTheyAreSwitchedOff) {
    auto& module = Start<GameAnalyticsMan>();
    module.enableTestAnalytics = true;
    game.Run(3.0f);
    module.enableTestAnalytics = false;
    game.Run(3.0f);
    // The events fall at 0 and 2 seconds. The one due at 4 is missing because the switch went off
    // at 3.
    EXPECT_THAT(services.analytics->events,
                ElementsAre("design testevent:timepassed:0", "design testevent:timepassed:2"));
}

TEST_F(Analytics, TheSocialModuleWaitsForItsNetwork) {
    // The count is set after Start, which is early enough because the module is still waiting for
    // its network.
    Start<FaceBookMan>().testAnalyticsCount = 2;
    game.Run(3.0f);
    EXPECT_THAT(reported, ElementsAre());

    services.social->FinishInitializing();
    EXPECT_THAT(reported, ElementsAre("29487d"));
    game.Run(20.0f);
    // Two events come five seconds apart and then no more, although 20 seconds pass. The dots of
    // version 1.2.3 turn into underscores in the name.
    EXPECT_THAT(services.social->calls, ElementsAre("activate", "options 0", "BuildIdentity = 0 v1_2_3:0",
                                                    "BuildIdentity = 5 v1_2_3:5"));
}

}  // namespace
