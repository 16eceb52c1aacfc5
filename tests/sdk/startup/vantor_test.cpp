/*
 * Tests the startup of the SDK from the start hook to the moment Vantor is ready. Startup builds
 * an engine whose SDK object each test furnishes with modules and options. The ad service must
 * report that it is initialized before the modules are started. Once they have all reported, a
 * splash fills its bar and opens the gate, and it may load the next scene.
 */
#include "sdk/startup/vantor.h"

#include <stdexcept>

#include <gmock/gmock.h>

#include "engine/scene/object_template.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "sdk/startup/vantor_splash.h"
#include "support/scripted_services.h"
#include "support/test_engine.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using VantorSDK::Vantor;

/// Reports ready when the test says so.
class SlowModule : public VantorSDK::LoggingModule {
public:
    // Passes on the callback that InitializeSuperEarly stored, so the module has to be started
    // before a test calls this.
    void Finish() { ReportReady(callback); }

    void InitializeSuperEarly(bool, ReadyCallback onReady) override { callback = std::move(onReady); }
    std::string_view LogColorCode() const override { return "123456"; }

    // Empty until the module is started, which the first test uses to see that startup is still
    // waiting for the ads.
    ReadyCallback callback;
};

// Fails during its start and never stores a callback, so it can never report ready.
class BrokenModule : public SlowModule {
    void InitializeSuperEarly(bool, ReadyCallback) override { throw std::runtime_error("no key"); }
};

/// An engine with five empty scenes, whose SDK object the test furnishes further.
class Startup {
public:
    // Settings reads services, which is why services has to be declared before game.
    explicit Startup(std::function<void(Vantor&)> furnish) : game(Settings(std::move(furnish))) {}

    // The bar starts empty, so any fill that a test sees was set by the splash.
    engine::Image& AddSplash() {
        engine::SceneObject& splash = engine::CreateObject("Splash");
        auto& bar = splash.Add<engine::Image>();
        bar.fillAmount = 0.0f;
        splash.Add<VantorSDK::VantorSplash>().progressImage = bar;
        return bar;
    }

    test::ScriptedServices services;
    test::TestEngine game;

private:
    engine::EngineSettings Settings(std::function<void(Vantor&)> furnish) const {
        engine::EngineSettings settings{.services = services.All()};
        settings.project.startHooks = {&Vantor::InitialLoad};
        settings.project.buildList.assign(5, {"Scene", [] {}});
        // The SDK object comes from this resource, and furnish runs as it is built. The options
        // are therefore set before Vantor starts its work.
        settings.project.resources["VantorSDK"] = engine::ObjectTemplate(
            "SDK", [furnish](engine::SceneObject& root) { furnish(root.Add<Vantor>()); });
        return settings;
    }
};

TEST(Vantor, TheBarFollowsTheModulesAndTheGateOpensHalfASecondAfterItIsFull) {
    for (const bool silenced : {false, true}) {
        SCOPED_TRACE(silenced);
        // Declared ahead of startup, because furnishing the SDK object fills this list.
        engine::Refs<SlowModule> modules;
        Startup startup([&](Vantor& vantor) {
            vantor.maxKey = "key";
            vantor.disableVantorLogs = silenced;
            vantor.skipAutoLoadNextScene = true;
            for (int i = 0; i < 4; ++i)
                modules.push_back(vantor.Owner().AddChild("Module").Add<SlowModule>());
        });
        const engine::Image& bar = startup.AddSplash();
        startup.game.Run(1.0f);
        EXPECT_THAT(startup.services.ads->calls, ElementsAre("quiet", "initialize key"));
        EXPECT_FALSE(modules[0]->callback);

        startup.services.ads->onInitialized.Raise();
        EXPECT_EQ(modules[0]->enableModuleLogs, !silenced);
        for (int i = 0; i < 3; ++i) modules[i]->Finish();
        // Three of four modules give 0.75, and even 30 seconds do not open the gate for the one
        // that is missing. With the logs disabled, the bar stays at 0 for as long as modules are
        // outstanding.
        startup.game.Run(30.0f);
        EXPECT_EQ(bar.fillAmount, silenced ? 0.0f : 0.75f);
        EXPECT_FALSE(Vantor::IsReady());

        modules[3]->Finish();
        // The bar may take up to 0.3 seconds to fill. Counted from then, the gate is still shut
        // after 0.45 seconds and open after 0.55.
        ASSERT_TRUE(startup.game.RunUntil([&] { return bar.fillAmount == 1.0f; }, 0.3f));
        startup.game.Run(0.45f);
        EXPECT_FALSE(Vantor::IsReady());
        startup.game.Run(0.1f);
        EXPECT_TRUE(Vantor::IsReady());
        EXPECT_EQ(startup.game.CountLogged("<color=#00ffff>Vantor Is Ready</color>"), silenced ? 0 : 1);
    }
}

TEST(Vantor, OnlyWorkingModulesOnDirectChildrenAreWaitedFor) {
    engine::Ref<SlowModule> module;
    Startup startup([&](Vantor& vantor) {
        vantor.skipUsingSplashScene = true;
        // Neither this module on the SDK object itself nor the one on the grandchild is waited
        // for.
        vantor.Owner().Add<SlowModule>();
        engine::SceneObject& child = vantor.Owner().AddChild("Child");
        child.Add<BrokenModule>();
        module = child.Add<SlowModule>();
        child.AddChild("Grandchild").Add<SlowModule>();
    });
    startup.services.ads->onInitialized.Raise();
    // The repeated event must not start the modules again, or the errors of the broken one would
    // appear twice.
    startup.services.ads->onInitialized.Raise();
    EXPECT_THAT(startup.game.TakeErrors(), ElementsAre("no key", HasSubstr("BrokenModule")));
    // Half fits a total of two modules: the broken one counts as done, and the working one is
    // still outstanding.
    EXPECT_EQ(Vantor::Progress(), 0.5f);

    module->Finish();
    // The first report has already taken the module off the list, so the second just logs an
    // error.
    module->Finish();
    EXPECT_THAT(startup.game.TakeErrors(), ElementsAre("Ready vantor is not listed!"));
    EXPECT_TRUE(startup.game.RunUntil(&Vantor::IsReady, 0.3f));
}

TEST(Vantor, LoadsItsSceneOnlyByWayOfASplash) {
    // An index of 4 is loaded as given, while 0 and -3 both lead to scene 1. A loaded value of 0
    // means that the first scene stays active.
    const struct {
        bool skipSplash, skipLoad;
        int index, loaded;
    } cases[] = {{false, false, 4, 4},
                 {false, false, 0, 1},
                 {false, false, -3, 1},
                 {false, true, 4, 0},
                 {true, false, 4, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", c.skipSplash, c.skipLoad, c.index));
        Startup startup([&](Vantor& vantor) {
            vantor.skipUsingSplashScene = c.skipSplash;
            vantor.skipAutoLoadNextScene = c.skipLoad;
            vantor.autoLoadSceneIndex = c.index;
        });
        startup.services.ads->onInitialized.Raise();
        // There are no modules to wait for here. Without the splash the gate opens at once,
        // otherwise it stays shut until a splash appears, however long that takes.
        EXPECT_EQ(Vantor::IsReady(), c.skipSplash);
        startup.game.Run(2.0f);
        EXPECT_EQ(Vantor::IsReady(), c.skipSplash);

        // If the splash was skipped, one that turns up later loads nothing, as the last case
        // shows.
        startup.AddSplash();
        startup.game.Run(1.0f);
        EXPECT_TRUE(Vantor::IsReady());
        EXPECT_EQ(engine::scenes::Active().BuildIndex(), c.loaded);
    }
}

TEST(Vantor, CallbacksWaitForTheirMomentOrRunAtOnceAfterIt) {
    Startup startup([](Vantor&) {});
    startup.AddSplash();
    std::string heard;
    const auto queueBoth = [&] {
        Vantor::ExecuteWhenVantorReady(
            [&] { heard += fmt::format("ready in {};", engine::scenes::Active().BuildIndex()); });
        Vantor::ExecuteOnInitConfirmed([&](bool consent) { heard += fmt::format("started {};", consent); });
    };
    queueBoth();
    EXPECT_EQ(heard, "");

    startup.services.ads->onInitialized.Raise();
    startup.game.Run(1.0f);
    queueBoth();
    // The queued callbacks run by moment, so "started" comes before "ready", which still sees
    // scene 0. The second pair is queued when both moments have passed and runs at once, in the
    // order of the calls and in scene 1.
    EXPECT_EQ(heard, "started true;ready in 0;ready in 1;started true;");
}

}  // namespace
