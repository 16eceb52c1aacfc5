/*
 * Plays touches through the test engine and checks what the joystick and the drag reader report
 * after each press, move and release. The input components have to exist before the first press,
 * because the readings follow from it.
 */
#include "foundation/input/joystick.h"

#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "foundation/input/input_handler.h"
#include "support/test_engine.h"

namespace {

TEST(Joystick, JumpsUnderTheFingerAndTrailsItBeyondTheRim) {
    test::TestEngine game;
    auto& area = engine::CreateObject("Canvas").Add<engine::Canvas>().Owner().AddChild("Area");
    engine::Widget::Of(area).Stretch();
    area.Add<engine::Image>();
    auto& base = engine::Widget::Of(area.AddChild("Base"));
    auto& stick = area.Add<Joystick>([&](Joystick& joystick) {
        joystick.background = base;
        joystick.handle = engine::Widget::Of(base.Owner().AddChild("Knob"));
    });

    game.Press({300, 400});
    EXPECT_TRUE(InputExtension::IsPointerOverUI());
    EXPECT_LT(glm::distance(base.ScreenCentre(), {300, 400}), 0.01f);
    // A quarter of a pixel must still read as exactly zero, so tiny finger jitter gives no input.
    game.MoveTo({300.25f, 400});
    EXPECT_EQ(stick.X(), 0.0f);
    // The finger is now 100 pixels from the press and the base ends 50 behind it, which puts the
    // rim 50 pixels from the centre.
    game.MoveTo({400, 400});
    EXPECT_NEAR(stick.X(), 1.0f, 1e-4f);
    EXPECT_LT(glm::distance(base.ScreenCentre(), {350, 400}), 0.01f);
    game.Release();
    EXPECT_EQ(stick.X(), 0.0f);
    EXPECT_FALSE(base.Owner().IsActive());
}

TEST(InputHandler, ReportsEachFramesDragInScreenWidths) {
    test::TestEngine game;
    engine::CreateObject("Input").Add<InputHandler>();
    game.Press({500, 500});
    EXPECT_EQ(InputHandler::Horizontal(), 0.0f);
    // 108 pixels read as 0.1, so the test screen is 1080 wide.
    game.MoveTo({608, 500});
    EXPECT_FLOAT_EQ(InputHandler::Horizontal(), 0.1f);
    game.Step();
    EXPECT_EQ(InputHandler::Horizontal(), 0.0f);
}

}  // namespace
