/*
 * Checks where widgets end up and what the pointer hits there, for screen, camera and world
 * canvases. The screen is 1080 by 1920 pixels and the canvas 2400 units high, so one unit is 0.8
 * pixels; most expected numbers follow from that.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/ui/widgets.h"
#include "engine/camera/camera.h"
#include "support/widget_presses.h"

namespace engine {
namespace {

// Compares x and y only, so positions with a depth can be passed too.
MATCHER_P2(IsAt, x, y, fmt::format("is at ({}, {})", x, y)) {
    *result_listener << fmt::format("it is at ({}, {})", arg.x, arg.y);
    return glm::distance(glm::vec2(arg), glm::vec2(x, y)) < 0.05f;
}

struct WidgetTest : testing::Test {
    test::TestEngine game;
    Canvas& canvas = content::CreateCanvas("Canvas");
    SceneObject& screen = canvas.Owner();
};

TEST_F(WidgetTest, AnchoredLocalAndScreenPositionsAgreeAtOnce) {
    Widget& widget =
        Widget::Of(content::AddGroup(screen, "Top", {{100, -200}, {{50, 50}}, content::anchor::kTop}));
    Transform& transform = widget.GetTransform();
    // The top edge is 1200 units above the middle, so 200 below it is 1000. On screen that is 540
    // + 100 * 0.8 = 620 and 960 + 1000 * 0.8 = 1760.
    EXPECT_THAT(transform.LocalPosition(), IsAt(100, 1000));
    EXPECT_THAT(transform.Position(), IsAt(620, 1760));

    transform.SetPosition({540, 960, 0});
    EXPECT_THAT(widget.AnchoredPosition(), IsAt(0, -1200));

    widget.SetPivot({0, 0});
    // The position now marks the lower left corner, so the centre is half of 50 units, or 20
    // pixels, further each way.
    EXPECT_THAT(widget.ScreenCentre(), IsAt(560, 980));
}

TEST_F(WidgetTest, ChildrenFollowTheirAnchorsWhenTheParentGrows) {
    SceneObject& panel = content::AddGroup(screen, "Panel", {{}, {{400, 200}}});
    Widget& lining = Widget::Of(panel.AddChild("Lining"));
    lining.Stretch({10, 20});
    SceneObject& badge =
        content::AddGroup(lining.Owner(), "Badge", {{-5, -5}, {{8, 8}}, content::anchor::kTopRight});

    Widget::Of(panel).SetSize({600, 400});

    // The margins count on both sides: 600 - 20 and 400 - 40. The badge then sits 5 inside the
    // corner at (290, 180) and keeps its size.
    EXPECT_THAT(lining.Size(), IsAt(580, 360));
    EXPECT_THAT(badge.GetTransform().LocalPosition(), IsAt(285, 175));
    EXPECT_THAT(Widget::Of(badge).Size(), IsAt(8, 8));
}

// The area reaches 200 pixels along its length and 40 across, so turned upright it is hit 190
// above the middle but not 190 beside it.
TEST_F(WidgetTest, HitsFollowScaleAndRotation) {
    SceneObject& area = content::AddTouchArea(screen, "Area", {{}, {{500, 100}}});
    area.GetTransform().SetLocalEuler({0, 0, 90});
    EXPECT_TRUE(GraphicAt({540, 960 + 190}));
    EXPECT_FALSE(GraphicAt({540 + 190, 960}));

    area.GetTransform().SetLocalScale(0.0f);
    EXPECT_FALSE(GraphicAt({540, 960}));
}

TEST_F(WidgetTest, ACameraCanvasStaysOnScreenWhereverTheCameraGoes) {
    Camera& camera = CreateObject("Camera").Add<Camera>();
    canvas.mode = CanvasMode::Camera;
    canvas.camera = camera;
    canvas.planeDistance = 5.0f;
    SceneObject& area = content::AddTouchArea(screen, "Area", {{-310, -620}, {{100, 100}}});

    camera.GetTransform().SetPose({3, 4, -9}, FromEuler(30, 70, 0));
    game.Step();

    // The offset becomes -248 and -496 pixels from the middle, however the camera is posed. The
    // area reaches 40 pixels from its centre, so 35 hits and 45 misses.
    EXPECT_THAT(test::CentreOf(area), IsAt(292, 464));
    EXPECT_NEAR(camera.WorldToScreen(area.GetTransform().Position()).z, 5.0f, 1e-3f);
    EXPECT_TRUE(GraphicAt({292 + 35, 464}));
    EXPECT_FALSE(GraphicAt({292 + 45, 464}));
}

TEST_F(WidgetTest, AWorldCanvasIsHitOnlyAheadOfTheCamera) {
    CreateObject("Camera").Add<Camera>();
    canvas.mode = CanvasMode::World;
    content::AddTouchArea(screen, "Area");
    screen.GetTransform().SetLocalScale(0.001f);

    screen.GetTransform().SetPosition({0, 0, 10});
    EXPECT_TRUE(GraphicAt({540, 960}));
    EXPECT_FALSE(GraphicAt({900, 960}));
    // Straight behind the camera the canvas is still on the line through the middle of the screen,
    // so a test of that line alone would hit it.
    screen.GetTransform().SetPosition({0, 0, -10});
    EXPECT_FALSE(GraphicAt({540, 960}));
}

}  // namespace
}  // namespace engine
