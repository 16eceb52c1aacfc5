/*
 * Drives an animator over a small figure and reads the height of its arm to see which pose was
 * applied. Tests give the animator its states, then let the test clock run and compare the height
 * with the one worked out from keys, speed and fade. Most clips move only the arm, whose rest
 * height is 0, so the height read is the key's offset itself. One test samples clip tracks
 * directly, without an animator.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "support/test_engine.h"

namespace {

using engine::AnimationClip;

// A single key holds for the whole loop, so the pose does not depend on when it is read.
engine::Animator::Clip HeldAt(float height) {
    return AnimationClip::Looping(1.0f).Move("Body/Arm", {{0.0f, {0, height, 0}}}).Share();
}

/// Rises evenly by 1.
engine::Animator::Clip Rising(float seconds) {
    return AnimationClip::Once(seconds).Move("Body/Arm", {{0.0f, {}}, {seconds, engine::kUp}}).Share();
}

class Animators : public testing::Test {
protected:
    float Height() const { return arm.LocalPosition().y; }

    // Declared first because the objects below are created in the running engine.
    test::TestEngine game;
    engine::SceneObject& figure = engine::CreateObject("Figure");
    engine::Transform& arm = figure.AddChild("Body").AddChild("Arm", {2, 0, 0}).GetTransform();
    engine::Animator& animator = figure.Add<engine::Animator>();
};

TEST(AnimationClip, ALoopCrossesItsSeamSmoothly) {
    const auto clip = AnimationClip::Looping(1.0f)
                          .Turn("Leg", {{0.25f, {30, 0, 0}}, {0.75f, {-30, 0, 0}}})
                          .Turn("Wheel", {{0.0f, {}}, {1.0f, {360, 0, 0}}});
    const AnimationClip::Track& swing = clip.Tracks()[0];
    EXPECT_NEAR(swing.At(0.0f).x, 0.0f, 1e-4f);
    // The keys at 0.75 and 0.25 are joined across the seam, passing 0 at its middle. Just before
    // and after it the angles are opposite, and more than 1 degree at 0.01 shows that the swing
    // does not slow to a halt there.
    EXPECT_NEAR(swing.At(0.01f).x, -swing.At(0.99f).x, 1e-3f);
    EXPECT_GT(swing.At(0.01f).x, 1.0f);
    EXPECT_NEAR(clip.Tracks()[1].At(0.1f).x, 36.0f, 1e-3f);
}

TEST_F(Animators, KeysAreRelativeToTheRestPoseAndOtherChannelsAreLeftAlone) {
    arm.SetLocalEuler({0, 90, 0});
    figure.GetTransform().SetLocalScale(2.0f);
    // Keys build on the pose found at the start: the arm ends at (2, 0, 0) plus up, turned by 40
    // on top of its 90, and a scale of 2 times 1.5 gives 3.
    animator.states = {{.clip = AnimationClip::Once(0.5f)
                                    .Move("Body/Arm", {{0.0f, {}}, {0.5f, engine::kUp}})
                                    .Turn("Body/Arm", {{0.0f, {}}, {0.5f, {40, 0, 0}}})
                                    .ScaleEvenly("", {{0.0f, 0.0f}, {0.5f, 1.5f}})
                                    .Share()}};
    game.Run(0.25f);
    EXPECT_NEAR(Height(), 0.5f, 1e-4f);
    // The root has only a scale track, so a position set from outside must survive.
    figure.GetTransform().SetPosition({7, 0, 0});
    game.Run(1.0f);
    EXPECT_EQ(arm.LocalPosition(), glm::vec3(2, 1, 0));
    EXPECT_LT(engine::Angle(arm.LocalRotation(), engine::FromEuler(40, 90, 0)), 0.1f);
    EXPECT_EQ(figure.GetTransform().LocalScale(), glm::vec3(3.0f));
    EXPECT_EQ(figure.GetTransform().Position(), glm::vec3(7, 0, 0));
}

TEST_F(Animators, TriggersCrossFadeWithoutAJumpEvenWhenInterrupted) {
    animator.states = {{.name = "rest", .fadeIn = 0.5f},
                       {.name = "up", .clip = HeldAt(1.0f), .fadeIn = 0.5f},
                       {.name = "down", .clip = HeldAt(-1.0f), .fadeIn = 0.5f}};
    game.Step();
    animator.SetTrigger("up");
    game.Run(0.25f);
    EXPECT_NEAR(Height(), 0.5f, 1e-4f);

    animator.SetTrigger("down");
    game.Step();
    // The new fade has to begin from the half-raised pose. Starting from either full pose would
    // show as a jump to 0 or 1.
    EXPECT_NEAR(Height(), 0.5f, 0.05f);
    game.Run(0.5f);
    EXPECT_FLOAT_EQ(Height(), -1.0f);

    // This state has no clip, so fading to it brings back the rest pose.
    animator.SetTrigger("rest");
    game.Run(0.6f);
    EXPECT_EQ(Height(), 0.0f);
}

TEST_F(Animators, AOneShotStartsOverWhenTriggeredAndThenLeadsToItsNextState) {
    const auto stride =
        AnimationClip::Looping(1.0f).Move("Body/Arm", {{0.0f, {}}, {1.0f, -engine::kUp}}).Share();
    animator.states = {{.name = "run", .clip = stride, .fadeIn = 0.0f},
                       {.name = "leap", .clip = Rising(1.0f), .speed = 2.0f, .fadeIn = 0.0f, .next = "run"}};
    game.Run(1.25f);
    // Triggering the loop that is already running does not restart it: 1.5 s in all is half a
    // turn, giving -0.5, where a restart would give -0.25.
    animator.SetTrigger("run");
    game.Run(0.25f);
    EXPECT_NEAR(Height(), -0.5f, 1e-3f);

    for (int i = 0; i < 2; ++i) {
        // At double speed 0.4 s reaches 0.8. The second trigger comes before the end and must
        // start again from 0 to reach 0.8 once more. Another 0.15 s then passes the end at 0.5 s.
        animator.SetTrigger("leap");
        game.Run(0.4f);
        EXPECT_NEAR(Height(), 0.8f, 1e-3f);
    }
    game.Run(0.15f);
    EXPECT_EQ(animator.CurrentState(), "run");
}

TEST_F(Animators, AParameterMixesNeighbouringClips) {
    animator.states = {
        {.parameter = "speed", .mix = {{0.0f, HeldAt(1)}, {2.0f, HeldAt(3)}, {6.0f, HeldAt(4)}}}};
    // Speeds outside the keys take the nearest clip. A speed of 3 lies a quarter of the way from 2
    // to 6, so the height is 3 + 0.25 = 3.25.
    for (const auto& [speed, height] : {std::pair{-1.0f, 1.0f}, {1.0f, 2.0f}, {3.0f, 3.25f}, {9.0f, 4.0f}}) {
        animator.SetFloat("speed", speed);
        game.Step();
        EXPECT_FLOAT_EQ(Height(), height) << speed;
    }
}

TEST_F(Animators, DisabledItLeavesTheTransformsAloneAndLaterResumes) {
    animator.states = {{.clip = Rising(1.0f)}};
    game.Run(0.25f);
    animator.SetEnabled(false);
    arm.SetLocalPosition({0, -9, 0});
    game.Run(0.5f);
    EXPECT_EQ(Height(), -9.0f);
    animator.SetEnabled(true);
    // The clip's clock stood still while disabled, so it goes on from 0.25 to 0.5, and the -9 is
    // not taken for a new rest height.
    game.Run(0.25f);
    EXPECT_NEAR(Height(), 0.5f, 1e-4f);
}

TEST_F(Animators, AReactivatedObjectStartsAfreshOrCutsToWhatWasTriggeredMeanwhile) {
    animator.states = {{.name = "rise", .clip = Rising(1.0f)}, {.name = "up", .clip = HeldAt(5.0f)}};
    game.Run(0.5f);
    figure.SetActive(false);
    figure.SetActive(true);
    game.Run(0.25f);
    // A clip that had carried on would be at 0.75.
    EXPECT_NEAR(Height(), 0.25f, 1e-4f);

    figure.SetActive(false);
    animator.SetTrigger("up");
    figure.SetActive(true);
    game.Step();
    EXPECT_EQ(Height(), 5.0f);
}

TEST_F(Animators, PlayWhileTheGameIsPausedOnlyOnUnscaledTime) {
    animator.states = {{.clip = Rising(1.0f)}};
    engine::time::SetScale(0.0f);
    game.Run(0.5f);
    EXPECT_EQ(Height(), 0.0f);
    animator.usesUnscaledTime = true;
    game.Run(0.5f);
    EXPECT_NEAR(Height(), 0.5f, 1e-4f);
}

TEST_F(Animators, MissingNamesAreReportedOnceAndALostLimbIsHarmless) {
    animator.states = {{.clip = AnimationClip::Looping(1.0f)
                                    .Move("Tail", {{}})
                                    .Move("Body/Arm", {{0.0f, engine::kUp}})
                                    .Share()}};
    animator.SetTrigger("fly");
    // Two steps give a repeated report the chance to show up. The missing limb must not stop the
    // arm's track either.
    game.Step(2);
    EXPECT_EQ(Height(), 1.0f);
    // Height() reads the arm, so it is not called after this.
    engine::Destroy(arm.Owner());
    game.Step(2);
    EXPECT_EQ(game.CountLogged("\"fly\""), 1);
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Tail")));
}

}  // namespace
