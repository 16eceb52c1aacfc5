/*
 * Tests tweens by stepping a game frame by frame and checking values, positions and notes at
 * chosen moments. A frame lasts a sixtieth of a second unless a test changes it, so 0.5 seconds
 * are 30 frames. `Recorded` collects the value of each update and `Note` the order of callbacks;
 * both write to the fixture, which is made anew for each test. Tweens do nothing until `Start`,
 * and then advance only while the test runs frames.
 */
#include "engine/tween/tween.h"

#include <gmock/gmock.h>

#include "engine/core/color.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "support/test_engine.h"

namespace {

namespace tween = engine::tween;
using engine::Axis;
using engine::Ease;
using engine::Transform;
using engine::TweenHandle;
using testing::ElementsAre;

class Tweens : public testing::Test {
protected:
    // Returned unstarted, so that a test can still add easing, loops or a yoyo.
    engine::Tween Recorded(float seconds) {
        return tween::Value(box, 0.0f, 1.0f, seconds, [this](float value) { values.push_back(value); });
    }
    std::function<void()> Note(std::string text) {
        return [this, text] { notes.push_back(text); };
    }

    // Must come before `box`, which is created in this game. The single empty scene gives the
    // unload test something to load.
    test::TestEngine game{engine::Project{.buildList = {{"Empty", [] {}}}}};
    Transform& box = engine::CreateObject("Box").GetTransform();
    std::vector<float> values;
    std::vector<std::string> notes;
};

TEST(Ease, ShapesTheWayBetweenExactEnds) {
    // The values follow from the curves: at a quarter, InQuad is 0.25² = 0.0625 and OutQuad is 1 -
    // 0.75² = 0.4375. InBack is negative because it first swings back behind the start.
    const struct {
        Ease ease;
        float atAQuarter;
    } cases[] = {
        {Ease::Linear, 0.25f},       {Ease::InQuad, 0.0625f},    {Ease::OutQuad, 0.4375f},
        {Ease::InOutQuad, 0.125f},   {Ease::InCubic, 0.0156f},   {Ease::OutCubic, 0.5781f},
        {Ease::InOutCubic, 0.0625f}, {Ease::InOutSine, 0.1464f}, {Ease::InBack, -0.0641f},
        {Ease::OutBack, 0.8174f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(engine::ApplyEase(c.ease, 0.25f), c.atAQuarter, 1e-4f);
        EXPECT_EQ(engine::ApplyEase(c.ease, 1.0f), 1.0f);
    }
    // The second half mirrors the first: 1 - 4 · 0.25³ = 0.9375.
    EXPECT_FLOAT_EQ(engine::ApplyEase(Ease::InOutCubic, 0.75f), 0.9375f);
}

TEST_F(Tweens, EaseOutAndEndOnTimeWithExactlyTheEndValue) {
    engine::Color color;
    const TweenHandle handle = tween::Value(box, engine::colors::kRed, engine::Color::Hex(0x123456), 0.5f,
                                            [&](engine::Color now) { color = now; })
                                   .OnComplete(Note("done"))
                                   .Start();
    Recorded(0.5f).Start();

    game.Step(15);
    // Halfway through, a tween with no ease named is at 1 - 0.5² = 0.75, the value of OutQuad.
    EXPECT_NEAR(values.back(), 0.75f, 1e-4f);
    game.Step(14);
    EXPECT_TRUE(handle.IsPlaying());
    game.Step();
    EXPECT_FALSE(handle.IsPlaying());
    EXPECT_EQ(color, engine::Color::Hex(0x123456));
    game.Step(5);
    // The five extra frames add nothing: 30 updates, one for each frame of the half second.
    EXPECT_EQ(values.size(), 30u);
    EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(Tweens, MoveInTheWorldAndScaleOneAxisAtATime) {
    Transform& child = box.Owner().AddChild("Child").GetTransform();
    Transform& panel = engine::CreateObject("Panel").GetTransform();
    box.SetPosition({10, 0, 0});
    tween::Move(child, {4, 2, 0}, 0.2f).Start();
    tween::Scale(panel, Axis::X, 3.0f, 0.1f).Start();
    tween::Scale(panel, Axis::Y, 0.0f, 0.2f).Start();
    game.Run(0.2f);
    // The target is in world space and the parent stands at x = 10, so the local x is 4 - 10 = -6.
    EXPECT_EQ(child.LocalPosition(), glm::vec3(-6, 2, 0));
    // Two tweens share one scale, each writing its own axis: X keeps its 3 after ending first, and
    // Z stays untouched.
    EXPECT_EQ(panel.LocalScale(), glm::vec3(3, 0, 1));
}

TEST_F(Tweens, APunchSwellsAndReturnsToRest) {
    tween::PunchScale(box, glm::vec3(1.25f), 0.3f).Start();
    game.Run(0.15f);
    // The punch is added to the scale at rest, so its peak at half time is 1 + 1.25 = 2.25.
    EXPECT_NEAR(box.LocalScale().y, 2.25f, 1e-3f);
    game.Run(0.15f);
    EXPECT_EQ(box.LocalScale(), glm::vec3(1.0f));
}

TEST_F(Tweens, EachDirectionOfAYoyoCountsAsOneLoop) {
    const TweenHandle twice = Recorded(0.5f).Yoyo(2).Start();
    game.Run(0.75f);
    EXPECT_THAT(values, testing::Contains(1.0f));
    // Halfway back. The return runs the eased curve in reverse and so passes 0.75 again; easing
    // the way back afresh would give 0.25.
    EXPECT_NEAR(values.back(), 0.75f, 1e-4f);
    game.Run(0.25f);
    EXPECT_EQ(values.back(), 0.0f);
    EXPECT_FALSE(twice.IsPlaying());
}

TEST_F(Tweens, LoopsKeepTheirBeatAndNeverHang) {
    Recorded(0.03f).Eased(Ease::Linear).Repeat(engine::Tween::kForever).Start();
    tween::Sequence(box).ThenCall(Note("beat")).Repeat(engine::Tween::kForever).Start();
    game.Clock().frameTime = 0.1;
    game.Step(10);
    // Ten frames of 0.1 seconds make 1 second: 33 loops of 0.03 and 0.01 left over, a third of the
    // next. Dropping the remainder at each loop would lose the beat.
    EXPECT_NEAR(values.back(), 1.0f / 3.0f, 1e-3f);
    // A sequence without length could loop endlessly within one frame, so it runs once per frame.
    EXPECT_EQ(notes.size(), 10u);
}

TEST_F(Tweens, ASequenceRunsItsStepsInOrderAndStartsEachLoopAfresh) {
    tween::Sequence(box)
        .ThenWait(0.25f)
        .ThenCall(Note("press"))
        .Then(tween::MoveLocal(box, Axis::X, 8.0f, 1.0f).Eased(Ease::Linear))
        .ThenCall(Note("release"))
        .ThenWait(0.25f)
        .Insert(0.25f,
                tween::MoveLocal(box, Axis::Y, 2.0f, 0.5f).Then(tween::MoveLocal(box, Axis::Y, 0.0f, 0.5f)))
        .Repeat(engine::Tween::kForever)
        .Start();

    // A loop lasts 0.25 + 1 + 0.25 = 1.5 seconds, as do the four runs below, so the second round
    // meets the same moments and shows that the box starts from zero again.
    for (int loop = 0; loop < 2; ++loop) {
        notes.clear();
        game.Run(0.2f);
        EXPECT_EQ(box.LocalPosition(), glm::vec3());
        EXPECT_THAT(notes, ElementsAre());
        game.Run(0.8f);
        // At 1 second, X has done 0.75 of its way to 8, which is 6. Y turned back at 0.75 seconds
        // and is halfway down, eased to 0.75 of the way from 2 to 0, which is 0.5.
        EXPECT_NEAR(box.LocalPosition().x, 6.0f, 1e-3f);
        EXPECT_NEAR(box.LocalPosition().y, 0.5f, 1e-3f);
        game.Run(0.4f);
        EXPECT_EQ(box.LocalPosition(), glm::vec3(8, 0, 0));
        EXPECT_THAT(notes, ElementsAre("press", "release"));
        game.Run(0.1f);
    }
}

TEST_F(Tweens, NothingMoreIsCalledOnceKilledEvenFromInside) {
    // Four ways to end a sequence from within its own first call. The second and third act on the
    // target of a later step, not on the box that the sequence was made for.
    const std::function<void(TweenHandle, Transform&)> endings[] = {
        [](TweenHandle handle, Transform&) { handle.Kill(); },
        [](TweenHandle, Transform& target) { tween::KillAll(target); },
        [](TweenHandle, Transform& target) { engine::DestroyNow(target.Owner()); },
        [](TweenHandle, Transform&) { throw std::runtime_error("Broken"); },
    };
    for (const auto& end : endings) {
        Transform& target = engine::CreateObject("Target").GetTransform();
        // Declared first because the callback refers to it, and assigned before the callback runs
        // in a later frame.
        TweenHandle handle;
        handle = tween::Sequence(box)
                     .ThenCall([&] { end(handle, target); })
                     .ThenCall(Note("next step"))
                     .Then(tween::Move(target, engine::kUp, 0.0f))
                     .OnComplete(Note("done"))
                     .Start();
        // Belongs to the same box as the sequence, and must still be called when that one ends.
        tween::CallAfter(box, 0.0f, Note("bystander"));
        game.Step(2);
        EXPECT_FALSE(handle.IsPlaying());
        EXPECT_THAT(std::exchange(notes, {}), ElementsAre("bystander"));
    }
    EXPECT_THAT(game.TakeErrors(), ElementsAre(testing::HasSubstr("Broken")));
}

TEST_F(Tweens, DelayedCallsCountOnTheirOwnClock) {
    engine::time::SetScale(0.5f);
    game.Step();
    float deltaAtCall = 0.0f;
    tween::CallAfter(box, 0.5f, Note("game"));
    tween::CallAfter(box, 0.5f, Note("unscaled"), engine::TweenClock::Unscaled);
    tween::CallAfter(
        box, 0.5f, [&] { deltaAtCall = engine::time::Delta(); }, engine::TweenClock::PhysicsStep);

    // At half speed, 0.9 seconds are 0.45 of game time: past the delay for the unscaled clock
    // alone. The next 0.15 bring the game to 0.525.
    game.Run(0.9f);
    EXPECT_THAT(notes, ElementsAre("unscaled"));
    EXPECT_EQ(deltaAtCall, 0.0f);
    game.Run(0.15f);
    EXPECT_THAT(notes, ElementsAre("unscaled", "game"));
    // The delta equals the physics step, so the call was made from within a step and not from the
    // frame.
    EXPECT_EQ(deltaAtCall, engine::time::PhysicsStep());
}

TEST_F(Tweens, TheFrameInWhichADelayStartsDoesNotCount) {
    struct Starter : engine::Component {
        std::function<void()> action;
        void OnFirstFrame() override { tween::CallAfter(*this, 0.1f, action); }
    };
    box.Owner().Add<Starter>().action = Note("due");
    // The delay of 0.1 seconds is six frames. The first of these steps starts it and does not
    // count, so five have passed and the seventh step makes the call.
    game.Step(6);
    EXPECT_THAT(notes, ElementsAre());
    game.Step();
    EXPECT_THAT(notes, ElementsAre("due"));
}

TEST_F(Tweens, ASceneUnloadDropsCallsUnlessTheyAskToStayOrTheirTargetDoes) {
    engine::SceneObject& keeper = engine::CreateObject("Keeper");
    engine::KeepAcrossScenes(keeper);
    tween::CallAfter(box, 0.2f, Note("target gone"));
    tween::CallAfter(keeper, 0.2f, Note("target kept"));
    tween::CallAfter(0.2f, Note("dropped"));
    tween::CallAfter(0.2f, Note("stayed"), engine::TweenClock::Game, tween::OnSceneUnload::Stay);
    // Unloads the current scene and the box with it. Calls without a target have no object to
    // follow, so they are dropped unless they ask to stay.
    engine::scenes::Load(0);
    game.Run(0.3f);
    EXPECT_THAT(notes, ElementsAre("target kept", "stayed"));
}

}  // namespace
