/*
 * Checks tutorial steps that end by a tap, a swipe or a callback, and a level-based hint. The
 * fixture defines a single step that shows an arrow, hides a menu and writes a label after half a
 * second. Completion is stored in the preferences under the step's name and index, so a finished
 * step must be reset before it can be shown again. The hint test stands apart and watches the
 * animator and the touch handlers instead.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/storage/preferences.h"
#include "engine/ui/label.h"
#include "modules/hints/tutorial_controller.h"
#include "modules/hints/tutorial_manager.h"
#include "modules/levels/level_tracker.h"
#include "scenes/render_scenes.h"
#include "support/test_engine.h"

namespace {

class TutorialSteps : public testing::Test {
protected:
    TutorialSteps() {
        camera.orthographic = true;
        arrow.SetActive(false);
        manager.tutorial = {{.initialDelay = 0.5f,
                             .name = "Intro",
                             .tutorialText = "Tap",
                             .tutorialTextReference = label,
                             .activeObject = {arrow},
                             .deactiveObject = {menu}}};
    }

    static bool IsComplete() { return engine::Prefs().GetInt("TRACE_ID_FOR_COMPLETE_Intro(0)") == 1; }

    // Clears the stored completion first, as the manager otherwise refuses to start the step, then
    // runs past its delay of 0.5 seconds so that the step is listening for input on return.
    void ShowAfresh() {
        manager.ResetAllTutorial();
        manager.StartTutorial(0);
        game.Run(0.6f);
    }

    test::TestEngine game;
    engine::Camera& camera = test::AddCamera({0, 0, -10}, {});
    engine::Label& label = engine::CreateObject("Text").Add<engine::Label>();
    engine::SceneObject& arrow = engine::CreateObject("Arrow");
    engine::SceneObject& menu = engine::CreateObject("Menu");
    TutorialManager& manager = engine::CreateObject("Tutorials").Add<TutorialManager>();
};

TEST_F(TutorialSteps, ATapStepWaitsForATouchAfterItsDelayAndRunsOnlyOnce) {
    int ends = 0;
    manager.tutorial[0].OnTutorialEnd.Bind([&] { ++ends; });
    manager.StartTutorial("Intro");
    // This tap falls within the delay and must not count, or the step would be over before it was
    // seen.
    game.Click({5, 5});
    game.Run(0.6f);
    EXPECT_EQ(label.text, "Tap");
    EXPECT_TRUE(arrow.IsActive() && !menu.IsActive());

    game.Click({5, 5});
    EXPECT_TRUE(IsComplete() && ends == 1);
    manager.StartTutorial(0);
    game.Run(0.6f);
    // Finishing the step puts both objects back as they were, and the refused second start leaves
    // them so.
    EXPECT_TRUE(!arrow.IsActive() && menu.IsActive());
    EXPECT_EQ(game.CountLogged("You have already completed the tutorial"), 1);
}

TEST_F(TutorialSteps, ASwipeStepNeedsEnoughTravelOnEachOfItsAxes) {
    const struct {
        // Only axes with a nonzero direction are checked, and the sign must match: the -3 in the
        // first case is ignored, and moving up 2 does not satisfy a downward swipe. Sideways
        // travel needs between 1.4 and 1.6 world units, vertical travel between 0.4 and 0.5.
        glm::vec2 direction, tooLittle, enough;
    } cases[] = {
        {{1, 0}, {1.4f, 0}, {1.6f, -3}},
        {{-1, 1}, {-1.6f, 0.4f}, {-1.6f, 0.5f}},
        {{0, -1}, {0, 2}, {0, -0.5f}},
    };
    for (const auto& c : cases) {
        manager.tutorial[0].swipeDirection = c.direction;
        ShowAfresh();
        // The short swipe has to come first, since completion is stored and would still read as
        // true after the long one.
        for (const glm::vec2& travel : {c.tooLittle, c.enough}) {
            // The distances are in world units, so the camera converts both ends into the screen
            // positions that a drag needs.
            game.Drag(camera.WorldToScreen({}), camera.WorldToScreen({travel, 0}));
            EXPECT_EQ(IsComplete(), travel == c.enough) << &c - cases;
        }
    }
}

TEST_F(TutorialSteps, ACallbackStepEndsByItsOwnCallbackAlone) {
    manager.tutorial[0].breakByCallback = true;
    ShowAfresh();
    // Another index is ignored without an error, as the list of errors below shows, and taps do
    // not end this kind of step.
    manager.CompleteTutorialByCallback(1);
    game.Click({5, 5});
    EXPECT_FALSE(IsComplete());
    manager.CompleteTutorialByCallback(0);
    game.Step();
    EXPECT_TRUE(IsComplete());

    manager.StartTutorial(-1);
    manager.ResetTutorial("Outro");
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre("Invalid Tutorial Index", "Invalid Tutorial Name"));
}

TEST(TutorialHint, ShowsOnEarlyLevelsAndLeavesNoHandlerBehind) {
    test::TestEngine game;
    auto& touches = engine::CreateObject("Touches").Add<GlobalTouchController>();
    engine::SceneObject& object = engine::CreateObject("Hint");
    auto& hint = object.Add<TutorialController>();
    hint.levelManagerReference = object.Add<gameplay::LevelManager>();
    hint.levelManagerReference->maxLevel = 9;
    hint.tutorialAnimator = object.Add<engine::Animator>();
    hint.tutorialAnimator->states = {{.name = "DISAPPEAR"}, {.name = "APPEAR"}};

    hint.levelManagerReference->IncreaseLevel(2);
    hint.ShowTutorial(true);
    // The second call comes while the hint is already up. One touch must still remove what both
    // calls registered, or a handler would be left on the touch controller.
    hint.ShowTutorial(false);
    EXPECT_EQ(hint.tutorialAnimator->CurrentState(), "APPEAR");
    game.Click({5, 5});
    EXPECT_FALSE(touches.OnTouchDown.HasListeners());

    // The hint still appears after two level increases but no longer after three, so the animator
    // stays on DISAPPEAR.
    hint.levelManagerReference->IncreaseLevel(1);
    hint.ShowTutorial(true);
    EXPECT_EQ(hint.tutorialAnimator->CurrentState(), "DISAPPEAR");
}

}  // namespace
