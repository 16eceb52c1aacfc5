/*
 * Checks values that come from a constant or a shared variable, and scene loads that report their
 * progress. SceneReference chooses a scene name and passes it on to SceneTransitionController,
 * which runs one load at a time over several frames. Tests therefore run the engine until the
 * controller is idle before they look at the active scene.
 */
#include "foundation/values/references.h"

#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "foundation/scheduling/scene_transition_controller.h"
#include "foundation/values/scene_reference.h"
#include "support/test_engine.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

engine::Project TwoScenes() {
    return {.buildList = {{"First", [] {}}, {"Second", [] {}}}};
}

bool FinishTransition(test::TestEngine& game) {
    // The result is false if the load is still running when RunUntil gives up, so callers assert
    // it.
    return game.RunUntil([] { return !SceneTransitionController::IsSceneLoadOperationRunning(); });
}

TEST(References, ResolveAtEveryReadAndWarnOfAMissingVariable) {
    test::TestEngine game;
    FloatReference speed = 2.0f;
    speed.UseConstant = false;
    // Without a variable the constant stands in, with a warning. This is the one read in that
    // condition, hence the count of 1 below.
    EXPECT_EQ(speed.Value(), 2.0f);
    speed.Variable = std::make_shared<FloatVariable>();
    // Applied to a new variable, the change of 5 gives 5. The next read sees it without any
    // refresh of the reference.
    speed.Variable->ApplyChange(5.0f);
    EXPECT_EQ(speed.Value(), 5.0f);
    speed.UseConstant = true;
    EXPECT_EQ(speed.Value(), 2.0f);
    EXPECT_EQ(game.CountLogged("not assigned"), 1);

    RangeReference range(glm::vec2(2.0f, 4.0f));
    range.Variable = std::make_shared<RangeVariable>();
    range.Variable->SetValue({7.0f, 9.0f});
    EXPECT_EQ(range.InterpolatedValue(2.0f), 4.0f);
    EXPECT_EQ(range.MinRange(), 7.0f);
}

TEST(SceneReference, LoadsItsOwnSceneWithoutAVariableAndWithAVariableOfNoSpeed) {
    test::TestEngine game(TwoScenes());
    SceneReference scene("Second");
    // Asks for a variable that is not set, so the scene's own name has to be used.
    scene.UseConstant = false;
    scene.LoadScene();
    ASSERT_TRUE(FinishTransition(game));
    EXPECT_EQ(engine::scenes::Active().Name(), "Second");

    scene.Variable = std::make_shared<SceneVariable>(SceneVariable{.sceneName = "First"});
    scene.LoadScene({}, {}, 0.5f, -1.0f);
    ASSERT_TRUE(FinishTransition(game));
    EXPECT_EQ(engine::scenes::Active().Name(), "First");
}

TEST(SceneTransition, FillsTheBarBeforeOpeningAndRunsOneAtATime) {
    test::TestEngine game(TwoScenes());
    std::vector<float> bar;
    std::string opened;
    const auto onProgress = [&](float value) {
        // Progress is reported while the old scene is still active. The other callback runs once
        // the new one is.
        EXPECT_EQ(engine::scenes::Active().Name(), "First");
        bar.push_back(value);
    };
    SceneTransitionController::LoadScene(
        "Second", onProgress, [&] { opened = engine::scenes::Active().Name(); }, 0.5f);
    // Refused at once, as its error is there before any frame has run. The first load goes on
    // undisturbed and opens "Second".
    SceneTransitionController::LoadScene("First");
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("already running")));
    ASSERT_TRUE(FinishTransition(game));
    EXPECT_GE(bar.size(), 8u);
    EXPECT_TRUE(std::ranges::is_sorted(bar));
    EXPECT_EQ(bar.back(), 1.0f);
    EXPECT_EQ(opened, "Second");
}

TEST(SceneTransition, IsFreeAgainAfterAFailure) {
    test::TestEngine game(TwoScenes());
    // This load fails without a frame in between, and must free the controller at once, or the
    // next call would be refused as already running.
    SceneTransitionController::LoadScene("Nowhere");
    // The callback throws at the very end of the load, which must still count as finished.
    SceneTransitionController::LoadScene("Second", {}, [] { throw std::runtime_error("broken"); });
    ASSERT_TRUE(FinishTransition(game));
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("Nowhere"), HasSubstr("broken")));
}

}  // namespace
