/*
 * Checks two state machines that switch groups of scene objects on and off by an enum state.
 * StateMate also runs callbacks and can be limited to defined transitions, whereas
 * StateSwitchController is used here with object lists alone. A refused switch returns false, logs
 * why and changes neither state nor objects.
 */
#include "foundation/states/state_mate.h"

#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "foundation/states/state_switch_controller.h"
#include "support/test_engine.h"

namespace {

using testing::ElementsAre;

enum class Light { Off = -1, Red, Green };

// Found through the type of its argument, so it has to stay in the same namespace as Light. The
// names turn up in the logged messages.
constexpr auto EnumNames(Light) {
    return std::to_array<EnumName<Light>>(
        {{Light::Off, "Off"}, {Light::Red, "Red"}, {Light::Green, "Green"}});
}

TEST(StateMate, SwitchesObjectsAndThenRunsExitTransitionAndEntry) {
    test::TestEngine game;
    auto &red = engine::CreateObject("Red"), &both = engine::CreateObject("Both"),
         &gone = engine::CreateObject("Gone");
    StateMate<Light> lights(Light::Red, /*enableDefinedTransitionOnly=*/true, /*loadEmpties=*/true);
    lights.AddStateWithEnableList(Light::Red, {red, both, gone});
    lights.AddStateWithEnableList(Light::Green, {both});
    // The loop also leads from Green back to Red, which the last switch of this test needs.
    lights.AddTransitionLoop({Light::Red, Light::Green});
    std::string ran;
    lights.AddStateEntryCallback(Light::Green, [&] { ran += "entry"; });
    lights.AddTranstionCallback(Light::Red, Light::Green, [&] { ran += "transition "; });
    // Tells from red itself whether the objects were switched before the exit callback ran.
    lights.AddStateExitCallback(Light::Red, [&] { ran += red.IsActive() ? "early " : "exit "; });
    // Leaves a dead entry in Red's list, which the switches out of and back into Red must get
    // past.
    engine::DestroyNow(gone);

    EXPECT_FALSE(lights.SwitchState(Light::Off));
    EXPECT_EQ(game.CountLogged("Transition Denied! Red=>Off"), 1);
    EXPECT_TRUE(lights.SwitchState(Light::Green));
    EXPECT_EQ(ran, "exit transition entry");
    EXPECT_TRUE(both.IsActive());
    EXPECT_TRUE(lights.SwitchState(Light::Red));
}

TEST(StateMachines, StayAsTheyAreWhenAStateHasNoBoard) {
    test::TestEngine game;
    auto& red = engine::CreateObject("Red");
    // Transitions are not restricted here, so the refusal can only come from the missing state.
    StateMate<Light> lights(Light::Red, false);
    lights.AddStateWithEnableList(Light::Red, {red});
    StateSwitchController<Light> plain;
    plain.AddState(Light::Red, std::make_shared<engine::Refs<engine::SceneObject>>(1, red));

    EXPECT_FALSE(lights.SwitchState(Light::Green));
    EXPECT_FALSE(plain.SwtichState(Light::Off));
    EXPECT_EQ(lights.CurrentState(), Light::Red);
    EXPECT_TRUE(red.IsActive());
    EXPECT_THAT(game.TakeErrors(), ElementsAre("Green state dont exist", "Off state dont exist"));
}

}  // namespace
