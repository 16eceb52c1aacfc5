/*
 * Checks the speech and emoji bubbles that follow characters, and the lookup of dialogue lines by
 * index. The fixture puts a camera, the bubble controller and two characters into one test engine,
 * and tests then move simulated time on and look at the bubble through weak references that turn
 * false once it is gone. A bubble goes through its showing time, then its completion action, then
 * a closing animation of about a second before it is removed.
 */
#include <gmock/gmock.h>

#include "content/ui/sprites.h"
#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "modules/expressions/character_expression_controller.h"
#include "modules/expressions/dialouge_pack.h"
#include "scenes/render_scenes.h"
#include "scenes/village_scenes.h"
#include "support/test_engine.h"

namespace {

using engine::colors::kBlack;
using engine::colors::kClear;

class Expressions : public testing::Test {
protected:
    engine::Ref<ChacterExpressionAttribute> Say(engine::Transform& speaker, float seconds,
                                                CharacterExpressionController::Action onComplete = {}) {
        return bubbles.ShowDialouge(seconds, {0, 2, 0}, speaker, "Hi", kClear, std::move(onComplete))
            .Get<ChacterExpressionAttribute>();
    }

    // Members are built in the order they are declared, so the engine has to come first: the
    // initializers after it create objects in it.
    test::TestEngine game;
    CharacterExpressionController& bubbles = test::AddExpressions(test::AddCamera({9, 2, 0}, {}).Owner());
    engine::Transform& ann = engine::CreateObject("Ann").GetTransform();
    engine::Transform& bob = engine::CreateObject("Bob").GetTransform();
    int completions = 0;
};

TEST_F(Expressions, ABubbleFollowsItsCharacterForItsTimeAndThenLeaves) {
    const auto bubble = Say(ann, 1.0f, [&] { ++completions; });
    EXPECT_EQ(bubble->characterDialouge->color, kBlack);
    EXPECT_FALSE(bubble->expressionImageReference->Owner().IsActive());
    ann.SetPosition({3, 0, 0});
    game.Run(0.95f);
    EXPECT_EQ(bubble->GetTransform().Position(), glm::vec3(3, 2, 0));
    // The camera stands at x = 9 and the bubble at x = 3, both at height 2, so a forward vector
    // along +x points at the camera.
    EXPECT_NEAR(bubble->GetTransform().Forward().x, 1.0f, 1e-3f);
    EXPECT_EQ(completions, 0);

    game.Run(0.1f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(bubble->animatorReference->CurrentState(), "DISAPPEAR");
    game.Run(1.05f);
    EXPECT_FALSE(bubble);
}

TEST_F(Expressions, ASecondCallChangesTheBubbleAndItsTimeButKeepsTheFirstAction) {
    const auto star = content::sprites::Of(content::Icon::Star);
    auto& first = bubbles.ShowEmoji(1, {}, ann, content::sprites::Disc(), [&] { completions += 1; });
    // While Ann's bubble is up, a second call reuses it: same object, new sprite, new time of 2
    // seconds. The second action is dropped, so completions ends at 1, not 10 or 11.
    EXPECT_EQ(&bubbles.ShowEmoji(2, {}, ann, star, [&] { completions += 10; }), &first);
    EXPECT_EQ(first.Get<ChacterExpressionAttribute>()->expressionImageReference->sprite, star);
    EXPECT_EQ(first.Get<engine::Animator>()->CurrentState(), "SWITCH");
    game.Run(1.9f);
    EXPECT_EQ(completions, 0);
    game.Run(0.2f);
    EXPECT_EQ(completions, 1);
}

TEST_F(Expressions, ALostCharacterTakesOnlyItsOwnBubbleAndAnActionMayShowTheNext) {
    engine::Ref<ChacterExpressionAttribute> next;
    const auto lost = Say(ann, 9.0f, [&] { ++completions; });
    // The action opens a new bubble for the same character while the old one is still closing, so
    // the controller must accept a new entry for Bob from inside the callback.
    const auto disposed = Say(bob, 9.0f, [&] { next = Say(bob, 9.0f); });
    engine::DestroyNow(ann.Owner());
    game.Run(1.1f);
    // Losing the character ends its bubble early but still runs the completion action, hence the
    // count of 1 long before the 9 seconds are over.
    EXPECT_TRUE(!lost && disposed && completions == 1);

    bubbles.DisposeExression(bob);
    game.Run(1.1f);
    EXPECT_TRUE(!disposed && next);
    bubbles.DisposeAllExpression();
    game.Run(1.1f);
    EXPECT_FALSE(next);
}

TEST(DialougePack, AnswersABadIndexWithAnErrorAndANeutralValue) {
    test::TestEngine game;
    const DialougePack pack{{{"Greeting", {{.dialougeTag = DialougeTag::NPC, .speech = "Hi"}}}}};
    EXPECT_EQ(pack.GetDialougeSpeech(0, 0), "Hi");
    EXPECT_EQ(pack.GetDialougeSpeechColor(0, 0), kBlack);
    EXPECT_EQ(pack.GetDialougeTag(0, 1), DialougeTag::Random);
    EXPECT_EQ(pack.GetNumberOfDialougeScript(-1), 0);
    EXPECT_THAT(game.TakeErrors(),
                testing::ElementsAre("Invalid DialougeScriptIndex : 1, Must be with in [0,1)",
                                     "Invalid DialougeIndex : -1, Must be with in [0,1)"));
}

}  // namespace
