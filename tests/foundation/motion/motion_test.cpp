/*
 * Checks motions of several kinds against exact places at known times: movers and scalers,
 * animations described by an asset, small components that run by themselves, and a velocity
 * helper. Animations and components advance as the engine steps, whereas movers and scalers
 * advance when their static UpdateAll is called. The fixture shares one transform, one asset and a
 * counter of end callbacks, so a test can tell whether a motion ended once, twice or not at all.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/motion/color_effects.h"
#include "foundation/motion/movers.h"
#include "foundation/motion/small_motions.h"
#include "foundation/motion/transform_animator_asset.h"
#include "support/test_engine.h"

namespace {

using engine::Curve;
using testing::SizeIs;

MATCHER_P(IsNear, wanted, "") {
    return glm::distance(arg, wanted) < 0.05f;
}

class Motion : public testing::Test {
protected:
    static engine::Transform& Thing(glm::vec3 place = {}) {
        return engine::CreateObject("Thing", place).GetTransform();
    }

    // The step comes first so that the updates work with the time of the frame just begun.
    void RunMovers(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            game.Step();
            Mover::UpdateAll();
            Scaler::UpdateAll();
        }
    }

    // Has to stay the first member: members are initialised in order, and the transform below is
    // created inside this engine.
    test::TestEngine game;
    engine::Transform& thing = Thing({1, 0, 0});
    int ends = 0;
    const std::function<void()> countEnd = [this] { ++ends; };
    const std::shared_ptr<TransformAnimatorAsset> asset = std::make_shared<TransformAnimatorAsset>();
};

TEST_F(Motion, MoversArcAndEndExactlyOnce) {
    engine::Transform& child = thing.Owner().AddChild("Child").GetTransform();
    Mover::Start<ArchMoveLinear>(thing, glm::vec3(5, 0, 0), 3.0f, 1.0f, countEnd);
    Mover::Start<ArchMoveLocalLinear>(child, glm::vec3(0, 0, 2), 0.0f, 1.0f, countEnd);
    ScalerExtension::Scale(child, 3.0f, 1.0f, countEnd);
    RunMovers(30);
    // Halfway through the second, the parent is midway from x = 1 to x = 5 and at the top of its
    // arc of 3, at (3, 3, 0). The child adds its own half of 2 along z.
    EXPECT_THAT(child.Position(), IsNear(glm::vec3(3, 3, 1)));
    // Runs ten frames past the end, so a callback that fired again would push the count above 3.
    RunMovers(40);
    EXPECT_EQ(child.Position(), glm::vec3(5, 0, 2));
    EXPECT_EQ(child.LocalScale(), glm::vec3(3));
    EXPECT_EQ(ends, 3);
}

TEST_F(Motion, AMoverWithoutItsTransformIsDroppedAndTheRestGoOn) {
    engine::Transform& doomed = Thing();
    // A duration of zero ends at the first update. The doomed pair is queued ahead of the others,
    // so stopping at a dead transform would leave the last mover unmoved.
    Mover::Start<MoveLinear>(doomed, engine::kUp, 0.0f, countEnd);
    ScalerExtension::Scale(doomed, 2.0f, 0.0f, countEnd);
    Mover::Start<MoveLinear>(Thing(), engine::kUp, 0.0f);
    Mover::Start<MoveLinear>(thing, engine::kUp, 0.0f);
    engine::DestroyNow(doomed.Owner());
    RunMovers(1);
    EXPECT_EQ(thing.Position(), engine::kUp);
    EXPECT_EQ(ends, 0);
}

TEST_F(Motion, AnAnimationSlidesInTurnsAndGrows) {
    asset->isPositionAnimationEnabled = asset->isRotationAnimationEnabled = asset->isScalingAnimationEnabled =
        true;
    asset->animatedLocalPosition = {0, 10, 0};
    asset->animatedLocalEulerAngle = {0, 90, 0};
    asset->animatedLocalScale = glm::vec3(3);
    asset->axisTypeForScalingAnimation = CoreEnums::AxisType::Seperate;
    asset->curveForPositionAnimation = asset->curveForLocalEulerAngleAnimation = Curve::Linear();
    // The curves end at 7, 0.5 and 0 on the way from scale 1 to 3. The 7 counts as 1, so x ends at
    // 3 and not 15; y ends at 1 + 0.5 * 2 = 2 and z stays at 1.
    asset->curveForLocalScaleAnimationOnX = Curve::Linear(0, 7);
    asset->curveForLocalScaleAnimationOnY = Curve::Linear(0, 0.5f);
    asset->curveForLocalScaleAnimationOnZ = Curve::Constant(0);

    game.Clock().frameTime = 0.05;
    game.Step();
    asset->DoAnimate({thing}, countEnd);
    // The animated position is an offset at which the motion starts; the transform then slides
    // back to its own place.
    EXPECT_EQ(thing.LocalPosition(), glm::vec3(1, 10, 0));
    // One busy transform is enough to refuse the whole call, and its callback is not run.
    asset->DoAnimate({Thing(), thing}, countEnd);
    EXPECT_EQ(game.CountLogged("is busy with another animation"), 1);

    // 58 steps of 17 ms make 0.986 of the one second, which leaves 0.014 of the offset of 10, or
    // 0.14. The frames last 50 ms here, but a frame still plays one step.
    game.Step(58);
    EXPECT_NEAR(thing.LocalPosition().y, 0.14f, 1e-3f);
    game.Step();
    EXPECT_EQ(thing.LocalPosition(), glm::vec3(1, 0, 0));
    EXPECT_THAT(thing.LocalEuler(), IsNear(glm::vec3(0, 90, 0)));
    EXPECT_EQ(thing.LocalScale(), glm::vec3(3, 2, 1));
    EXPECT_EQ(ends, 1);
}

TEST_F(Motion, AnAnimationTakesAStepEvery17MillisecondsAndAtMostOneAFrame) {
    const struct {
        double rate;
        double seconds;
    } cases[] = {{144, 1.0}, {60, 1.0}, {20, 59 / 20.0}};
    double start = 0.0;
    double took = 0.0;
    for (const auto& c : cases) {
        game.Clock().frameTime = 1.0 / c.rate;
        game.Step();
        start = engine::time::RealNow();
        asset->DoAnimate({thing}, [&] { took = engine::time::RealNow() - start; });
        game.Run(4);
        EXPECT_NEAR(took, c.seconds, 2.5 / c.rate) << c.rate << " frames a second";
    }
}

TEST_F(Motion, AnAnimationFreesItsTransformsHoweverItEnds) {
    engine::Transform& doomed = Thing();
    asset->DoAnimate({thing, doomed}, countEnd);
    engine::DestroyNow(doomed.Owner());
    game.Step(3);

    asset->isScalingAnimationEnabled = true;
    asset->DoAnimate({thing}, countEnd);
    EXPECT_THAT(game.TakeErrors(), SizeIs(1));

    asset->isScalingAnimationEnabled = false;
    asset->durationOfAnimation = 0;
    asset->DoAnimate({thing}, countEnd);
    // Refused as busy if the call before it still held the transform, so a zero duration has to
    // free it at once. These two calls account for both counted ends.
    asset->DoAnimate({thing}, countEnd);
    game.Run(3);
    EXPECT_EQ(ends, 2);
}

TEST_F(Motion, SmallMotionsKeepTheirPace) {
    auto& bounce = thing.Owner().Add<BasicBouncy>();
    bounce.frequency = 0.25f;
    bounce.amplitude = {0, 4, 0};
    thing.Owner().Add<SpinController>().spinRate = {0, 30, 0};
    thing.Owner().Add<RotationOverTime>().rotationSpeed = {0, 15, 0};
    thing.Owner().Add<MotionHandler>().scaleMultiplier = 2;

    auto& scroll = Thing().Owner().Add<ScrollRepeater>();
    scroll.scrollTarget = Thing({5, 0, 0});
    scroll.repeatLength = 0.75f;
    // Has no target set and must get through the run without one.
    Thing().Owner().Add<ScrollRepeater>();

    game.Run(1);
    EXPECT_THAT(thing.Position(), IsNear(glm::vec3(1, 3, 0)));
    // Both rotating components turn the same object, so their rates add up: 30 + 15.
    EXPECT_THAT(thing.Euler(), IsNear(glm::vec3(0, 45, 0)));
    EXPECT_THAT(thing.LocalScale(), IsNear(glm::vec3(2)));
    // The offset is 0.25, as when a travel of 1 wraps at the repeat length of 0.75: 5 - 0.25 =
    // 4.75.
    EXPECT_THAT(scroll.scrollTarget->Position(), IsNear(glm::vec3(4.75f, 0, 0)));
}

TEST_F(Motion, ColoursPulseAndArePicked) {
    auto& mesh = thing.Owner().Add<engine::MeshRenderer>();
    auto& colorise = thing.Owner().Add<Colorise>();
    colorise.color = {engine::colors::kBlue};
    colorise.SetColor();
    EXPECT_EQ(mesh.SharedMaterial()->BaseColor(), engine::colors::kBlue);

    auto& blink = thing.Owner().Add<HDRColorBlink>();
    blink.renderers = {mesh};
    blink.lowColor = engine::colors::kBlack;
    // The glow starts at full brightness, falls to black in one second and rises again in the
    // next, sampled twice a second.
    for (const float brightness : {0.5f, 0.0f, 0.5f, 1.0f}) {
        game.Run(0.5f);
        EXPECT_NEAR(mesh.SharedMaterial()->GetColor("_EmissionColor").r, brightness, 0.02f);
    }
}

TEST_F(Motion, AKeptVelocityIsCappedAndNeverReverses) {
    game.Step();
    VelocityKeeper keeper;
    // No frame passes inside these loops, so every update uses the same frame time of 1/60 s.
    // Uncapped, 200 of them would reach 200 * 5 / 60, about 16.7.
    for (int frame = 0; frame < 200; ++frame) keeper.UpdateWithAcceleration({5, 0, 0});
    EXPECT_FLOAT_EQ(keeper.velocity.x, 1.0f);
    for (int frame = 0; frame < 60; ++frame) keeper.UpdateWithoutAcceleration();
    EXPECT_NEAR(keeper.velocity.x, 0.5f, 1e-3f);
    // Slowing takes off 0.5 a second, so 70 updates would carry 0.5 down to about -0.08. The
    // result has to stop at zero instead.
    for (int frame = 0; frame < 70; ++frame) keeper.UpdateWithoutAcceleration();
    EXPECT_EQ(keeper.velocity, glm::vec3());
}

}  // namespace
