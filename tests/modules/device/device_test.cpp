/*
 * Checks how the game adapts to the device: sorting the screen by shape, showing frame time and
 * speed, pinning and sizing objects to the camera's view, and choosing a variant for the screen.
 * Most tests start an engine with a given screen size and add a device manager, which the other
 * components work beside. Listeners are bound between adding a component and the first step,
 * because the events checked here are raised during the steps.
 */
#include <gmock/gmock.h>

#include "engine/camera/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "modules/device/device_info_manager.h"
#include "modules/device/different_device_event.h"
#include "modules/device/optimization_agents.h"
#include "support/test_engine.h"

namespace {

// The function passed to Add sets the flag before the manager does its first work. Setting it on
// the returned reference would come too late, since the wipe is done by the time Add returns.
DeviceInfoManager& AddDevice(bool wipes = false) {
    return engine::CreateObject("Device").Add<DeviceInfoManager>(
        [wipes](DeviceInfoManager& device) { device.resetPlayerPrefAtBegining = wipes; });
}

TEST(DeviceInfoManager, SortsTheScreenByItsShape) {
    // The long side is divided by the short one, so a screen on its side is sorted like an upright
    // one: 1700 by 1000 gives 1.7 and counts as 10 by 17. Anything longer than 16:9 still belongs
    // there, as 2340 / 1080 = 2.17 does, and so does 1.77, just short of 1.778. A ratio of 1.33
    // fits no group: no event, and zeros for the ratio and the factor.
    const struct {
        glm::ivec2 screen;
        glm::vec2 ratio;
        float uiFactor;
        const char* raised;
    } cases[] = {
        {{1080, 2340}, {9, 16}, 3.328f, "16:9"},   {{1000, 1770}, {9, 16}, 2.772f, "16:9"},
        {{1700, 1000}, {10, 17}, 1.905f, "17:10"}, {{1000, 1600}, {10, 16}, 2.042f, "16:10"},
        {{640, 960}, {2, 3}, 2.0f, "3:2"},         {{768, 1024}, {}, 0.0f, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} x {}", c.screen.x, c.screen.y));
        test::TestEngine game({.screenSize = c.screen});
        DeviceInfoManager& device = AddDevice();
        std::string raised;
        device.OnAndroid09x16DevicesEvent.Bind([&] { raised += "16:9"; });
        device.OnAndroid10x17DevicesEvent.Bind([&] { raised += "17:10"; });
        device.OnAndroid10x16DevicesEvent.Bind([&] { raised += "16:10"; });
        device.OnAndroidLowEndDevicesEvent.Bind([&] { raised += "3:2"; });
        game.Step(2);
        // Comparing the whole string also proves that the event came once, although the engine
        // made two steps.
        EXPECT_EQ(raised, c.raised);
        EXPECT_EQ(device.GetAspectRatio(), c.ratio);
        EXPECT_NEAR(device.GetUIPositionFactor(), c.uiFactor, 0.001f);
    }
}

TEST(DeviceInfoManager, ASecondManagerWipesTooButOnlyOnceEvenAfterAnEarlyQuit) {
    test::TestEngine game;
    engine::Prefs().SetInt("old", 1);
    AddDevice();
    EXPECT_TRUE(engine::Prefs().Has("old"));
    // The wipe is looked for before any step, so a manager that is about to be removed as surplus
    // must still do it. After the step one manager is left.
    AddDevice(true);
    EXPECT_FALSE(engine::Prefs().Has("old"));
    game.Step();
    EXPECT_EQ(engine::FindAll<DeviceInfoManager>().size(), 1u);
    engine::Prefs().SetInt("new", 1);
    // The wiping manager is added again after the restart, but "new" must survive. What prevents a
    // second wipe is a mark kept in the same preferences, so it has to be written after the wipe
    // or it would be erased too.
    game.Restart();
    AddDevice(true);
    EXPECT_TRUE(engine::Prefs().Has("new"));
    EXPECT_EQ(engine::Prefs().GetInt("HAS_RESET_PLAYERPREF_0"), 1);
}

TEST(DeviceInfoManager, ShowsFrameTimeAndSpeedForAsLongAsAsked) {
    test::TestEngine game;
    DeviceInfoManager& device = AddDevice();
    device.showFPS = device.showGameSpeed = true;
    game.Run(2.0f);
    const auto lines = engine::FindAll<engine::Label>();
    ASSERT_EQ(lines.size(), 2u);
    // 1000 / 60 = 16.7 milliseconds. The speed stands on the second line, 38 pixels below the top
    // of a screen 1920 high.
    EXPECT_EQ(lines[0]->text, "16.7 ms (60 fps)");
    EXPECT_EQ(lines[1]->text, "1");
    EXPECT_EQ(lines[1]->GetWidget().LocalToScreen({}), glm::vec2(0, 1920 - 38));

    // Switching the lines off empties their text but keeps the labels, so the references taken
    // earlier can still be read.
    device.showFPS = device.showGameSpeed = false;
    game.Step();
    EXPECT_EQ(lines[0]->text + lines[1]->text, "");
}

TEST(DeviceAgents, PinAndSizeObjectsByWhatTheCameraShows) {
    const struct {
        glm::ivec2 screen;
        glm::vec3 pinned, size;
    } cases[] = {{{1000, 2000}, {11.25f, -5, 0}, {2.5f, 5, 1}}, {{2000, 1000}, {15, -5, 0}, {5, 2.5f, 1}}};
    for (const auto& c : cases) {
        test::TestEngine game({.screenSize = c.screen});
        AddDevice();
        // The view reaches 5 units up and down from the camera. Its half width is 2.5 on the
        // upright screen and 10 on the wide one.
        engine::CreateObject("Camera", {10, 0, -3}).Add<engine::Camera>().orthographic = true;
        engine::Transform& thing = engine::CreateObject("Thing").GetTransform();
        engine::Widget& widget = engine::Widget::Of(engine::CreateObject("Widget"));
        auto& pins = thing.Owner().Add<DevicePositionOptimizationAgent>();
        // The first entry has no object and must be passed over; the scalable list below has one
        // as well.
        pins.positionalObject = {{}, {thing, {1, -1}}};
        pins.enableScaleWithAxis = true;
        // The x scale of 0.5 pins the object half way to the edge: 10 + 2.5 * 0.5 = 11.25, or 10 +
        // 10 * 0.5 = 15 on the wide screen. With a y scale of 1 it sits right on the lower edge,
        // at -5.
        pins.scaledWithAxis = {0.5f, 1.0f};
        thing.Owner().Add<DeviceScaleOptimizationAgent>().scalableObject = {
            {}, {0.5f, thing}, {0.5f, widget.GetTransform()}};
        game.Step();
        EXPECT_EQ(thing.Position(), c.pinned);
        // The screen's longer side gets 5 and the shorter 2.5, as the sides are 2 to 1. A widget
        // receives the same numbers as its size, not as a scale.
        EXPECT_EQ(thing.LocalScale(), c.size);
        EXPECT_EQ(widget.Size(), glm::vec2(c.size));

        pins.SetPositionOfObject(thing, {0, 1});
        // A widget is not placed by world position, so this call must leave it at the origin while
        // the same call moves the thing.
        pins.SetPositionOfObject(widget.GetTransform(), {0, 1});
        EXPECT_EQ(thing.Position(), glm::vec3(10, 5, 0));
        EXPECT_EQ(widget.GetTransform().Position(), glm::vec3());
    }
}

TEST(DifferentDeviceEvent, ShowsTheScreensVariantOrFallsBackOnTheFirst) {
    test::TestEngine game;
    AddDevice();
    auto& picker = engine::CreateObject("Picker").Add<DifferentDeviceEvent>();
    picker.deviceOptimizedObject.resize(2);
    picker.deviceOptimizedEvent.resize(1);
    DeviceOptimizedObject& fitting = picker.deviceOptimizedObject[0];
    DeviceOptimizedObject& lacking = picker.deviceOptimizedObject[1];
    // Just the 3 by 2 variant starts active, the wrong one for this 16:9 screen, so the step has
    // to switch both on and off. The second entry has no 16:9 variant and falls back on its 4 by 3
    // one.
    for (auto* variant : {&fitting.objectWith3x2, &fitting.objectWith16x9, &lacking.objectWith4x3,
                          &lacking.objectWith17x10}) {
        *variant = engine::CreateObject("Variant");
        (*variant)->SetActive(variant == &fitting.objectWith3x2);
    }
    std::string raised;
    lacking.OnIPhoneDevicesEvent.Bind([&] { raised += 'o'; });
    picker.deviceOptimizedEvent[0].OnIPhoneDevicesEvent.Bind([&] { raised += 'e'; });
    game.Step();
    EXPECT_TRUE(fitting.objectWith16x9->IsActive() && lacking.objectWith4x3->IsActive());
    EXPECT_FALSE(fitting.objectWith3x2->IsActive() || lacking.objectWith17x10->IsActive());

    picker.InvokeDeviceEvent();
    // An index of -1 names no event and must be ignored: each listener is heard once in the whole
    // test.
    picker.InvokeDeviceEvent(-1);
    EXPECT_EQ(raised, "oe");
}

}  // namespace
