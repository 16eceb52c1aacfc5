/*
 * Checks the components that turn a finger into drags, taps, a delayed action press and a ray cast
 * on release. The first three tests share a canvas with one touch area, and the reporter tests
 * write what they hear into a common list. Times and distances are chosen just below and just
 * above the limits at which the behaviour changes.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "modules/camera/cam_keep.h"
#include "modules/input/action_pointer.h"
#include "modules/input/drag_reporter.h"
#include "modules/input/trigger_area_detector.h"
#include "support/test_engine.h"

namespace {

using testing::ElementsAre;
using ActionPointer = TouchPointToActionPointConverter;

constexpr glm::vec2 kInside{540.0f, 960.0f};
// Lies outside the centred area, which begins 300 pixels from the middle of the screen.
constexpr glm::vec2 kOutside{20.0f, 20.0f};

/// A touch area of 600 by 600 pixels in the middle of the screen.
struct TouchArea : testing::Test {
    TouchArea() {
        canvas.Add<engine::CanvasScaler>();
        canvas.Add<engine::Canvas>();
        engine::SceneObject& area = canvas.AddChild("Area");
        engine::Widget::Of(area).SetSize({600.0f, 600.0f});
        area.Add<engine::Image>();
        area.Add<TriggerAreaDetector>();
    }

    // Attaches a reporter whose events are noted in heard, with the x part alone for the running
    // total. A tenth of a second, six physics steps, passes before the caller touches the screen.
    DragReporter& AddReporter() {
        auto& reporter = canvas.Add<DragReporter>();
        reporter.onDragStart.Add([this](glm::vec2) { heard.emplace_back("start"); });
        reporter.onDrag_total.Add([this](glm::vec2 total) { heard.push_back(fmt::format("{}", total.x)); });
        reporter.onDragEnd.Add([this](glm::vec2) { heard.emplace_back("end"); });
        reporter.onTap.Add([this](glm::vec3) { heard.emplace_back("tap"); });
        engine::time::SetPhysicsStep(1.0f / 60.0f);
        game.Run(0.1f);
        return reporter;
    }

    // Must stay the first member: members are built in order of declaration, and the canvas can be
    // created only once the engine exists.
    test::TestEngine game;
    engine::SceneObject& canvas = engine::CreateObject("Canvas");
    std::vector<std::string> heard;
};

TEST_F(TouchArea, AShortTouchIsATapAndALongerOneIsReportedAwayFromItsStart) {
    AddReporter();
    // A travel of 17 pixels stays a tap. In the second touch 19 starts the drag without a total,
    // 30 and 40 are reported, and 5 is left out because it is back near the start.
    for (const auto& stops : {std::vector{17.0f}, std::vector{19.0f, 30.0f, 5.0f, 40.0f}}) {
        game.Press(kOutside);
        for (const float x : stops) game.MoveTo(kOutside + glm::vec2(x, 0.0f));
        game.Release();
    }
    EXPECT_THAT(heard, ElementsAre("tap", "start", "30", "40", "end"));
}

TEST_F(TouchArea, ALimitedDragLastsOnlyWhileTheFingerIsOnTheArea) {
    DragReporter& reporter = AddReporter();
    reporter.limitToTriggerAreaOnly = true;
    game.Press(kOutside);
    // The drag begins when the finger enters the area, although it was pressed outside, and ends
    // when it leaves, although it is still down.
    for (const auto& [place, dragging] : {std::pair{kOutside, false}, {kInside, true}, {kOutside, false}}) {
        game.MoveTo(place);
        game.Step(2);
        EXPECT_EQ(reporter.currentDrag.has_value(), dragging);
    }
}

TEST_F(TouchArea, TheActionPointerJumpsAboveTheFingerTrailsItAndPressesAfterAHold) {
    engine::SceneObject& follower = canvas.AddChild("Follower");
    engine::Widget::Of(follower);
    auto& action = follower.Add<ActionPointer>();
    action.pointer = engine::Widget::Of(follower.AddChild("Cursor"));
    action.maxSpeedLimit = 600.0f;
    game.Step();

    game.Press(kInside + glm::vec2(100, 0));
    // The target jumps straight to a point 0.18 of the screen height, 345.6 pixels, above the
    // finger.
    EXPECT_LT(glm::distance(*ActionPointer::targetMousePos, kInside + glm::vec2(100, 0.18f * 1920)), 0.1f);
    game.MoveTo(kInside);
    // The finger moved 100 pixels to the left in one frame, but at 600 pixels per second the
    // target covers 10 in a sixtieth of a second, so 90 remain.
    EXPECT_NEAR(ActionPointer::targetMousePos->x, kInside.x + 90, 0.1f);
    game.Run(0.4f);
    EXPECT_FALSE(*ActionPointer::isPressed);
    game.Run(0.1f);
    EXPECT_TRUE(*ActionPointer::isPressed);

    ActionPointer::SetInputEnabled(false);
    // While input is disabled the release goes unnoticed: the press lasts until the first frame
    // after input is enabled again, though the cursor is hidden at once.
    game.Release();
    EXPECT_TRUE(*ActionPointer::isPressed);
    EXPECT_FALSE(action.pointer->Owner().IsActive());
    ActionPointer::SetInputEnabled(true);
    game.Step();
    EXPECT_FALSE(*ActionPointer::isPressed);
}

TEST(CamKeep, TheReleaseRayNeedsAReleaseAndACamera) {
    test::TestEngine game;
    engine::CreateObject("Box", {0, 0, 5}).Add<engine::BoxCollider>();
    // Asks for the ray with a new hit record each time. The answer depends on the input of the
    // current frame, so it is called right after Click or Release with no step between.
    const auto hits = [] {
        engine::RayHit hit;
        return TROV::CamKeep::DefaultRayCastOnMouseUp(hit, engine::LayerMask::All(), 10.0f);
    };
    game.Click(kInside);
    EXPECT_FALSE(hits());
    EXPECT_THAT(game.TakeErrors(), ElementsAre("Camera not set"));

    engine::CreateObject("Camera").Add<engine::Camera>().Owner().Add<TROV::CamKeep>();
    game.Press(kInside);
    EXPECT_FALSE(hits());
    game.Release();
    EXPECT_TRUE(hits());
}

}  // namespace
