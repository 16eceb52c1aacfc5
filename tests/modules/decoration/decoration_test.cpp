/*
 * Covers the small scenery helpers: a sun that moves through a day, an object dropped onto the
 * ground, variants drawn by weight, and objects that turn or float while idle. Each test builds
 * its own engine and scene, so no state passes between them. The timed ones run the engine for a
 * chosen span and compare the result with a value worked out by hand.
 */
#include "engine/core/random.h"
#include "engine/physics/physics_test.h"
#include "engine/render/lighting.h"
#include "modules/decoration/day_night_cycle_lighting.h"
#include "modules/decoration/idle_motions.h"
#include "modules/decoration/placement.h"
#include "modules/decoration/variation_selector.h"

namespace {

using test::Within;

TEST(DayNightCycle, TakesTheSunThroughOneDayWhichASecondStartBeginsAgain) {
    test::TestEngine game;
    auto& sun = engine::CreateObject("Sun").Add<engine::Sun>();
    auto& day = sun.Owner().Add<DayNightCycleLighting>();
    day.directionalLight = sun;
    day.directionalLightingColorThroughCycle = engine::Gradient::Between(engine::colors::kBlack, {});
    day.directionalLightIntensityThroughCycle = engine::Curve::Linear(0, 2);
    day.eulerAngleOfDirectionalLightOnSunRise = {0, 10, 0};
    day.eulerAngleOfDirectionalLightOnSunSet = {0, 350, 0};

    day.StartDayLightTransition(0);
    EXPECT_EQ(sun.intensity, 1.0f);
    day.StartDayLightTransition(9);
    game.Run(1);
    // The second start logs a message and begins the day again with its own length. After 2 of its
    // 4 seconds the day is half over: the angle is 10 + 340 / 2 = 180 and the colour is at 0.5.
    // Had the first day gone on, 3 of 9 seconds would give only about 123 degrees.
    day.StartDayLightTransition(4);
    EXPECT_EQ(game.CountLogged("DayLight Transtion already running"), 1);
    game.Run(2);
    EXPECT_NEAR(sun.GetTransform().Euler().y, 180, 6);
    EXPECT_NEAR(sun.color.r, 0.5f, 0.02f);
    EXPECT_NEAR(sun.intensity, 0.35f, 0.02f);
    // Brings the total to 4.1 seconds, just past the end of the four-second day.
    game.Run(2.1f);
    EXPECT_FALSE(day.IsDayLightTransitionAlreadyRunning());

    // Switching the object off ends the day.
    day.StartDayLightTransition(9);
    sun.Owner().SetActive(false);
    game.Step();
    sun.Owner().SetActive(true);
    EXPECT_FALSE(day.IsDayLightTransitionAlreadyRunning());
}

TEST(PlaceOnGround, DropsAndTiltsItsObjectOnlyWhenTheGroundIsWithinReach) {
    test::TestEngine game;
    // The slab turns about its own centre at the origin, so the ground straight below the tree
    // stays near height 0, five units down. A reach of 4 therefore misses and 6 hits.
    engine::Transform& slope = test::MakeBox({}, {20, 0.02f, 20}).GetTransform();
    slope.SetEuler({0, 0, 30});
    auto& placer = engine::CreateObject("Tree", {0, 5, 0}).Add<PlaceOnGround>();
    const engine::Transform& tree = placer.GetTransform();
    placer.mask = engine::LayerMask::All();

    placer.raycastDistance = 4;
    placer.Place();
    EXPECT_EQ(tree.Up(), engine::kUp);
    placer.raycastDistance = 6;
    // Aligning tilts the tree and must leave it hanging at height 5; the later Place moves it down
    // as well. The slab leans about the z axis, so the tree's forward direction should survive the
    // tilt.
    placer.AlignWithGround();
    EXPECT_TRUE(Within(0.01f, tree.Up(), slope.Up()));
    EXPECT_EQ(tree.Position().y, 5);
    placer.Place();
    // The tolerance leaves room for the slab's half thickness, 0.01 / cos 30, about 0.012 above
    // the origin.
    EXPECT_TRUE(Within(0.05f, tree.Position(), {}));
    EXPECT_TRUE(Within(0.01f, tree.Forward(), engine::kForward));
}

TEST(Variations, ARandomizerHasOnlyItsOwnGroupDrawByWeight) {
    test::TestEngine game;
    auto& randomizer = engine::CreateObject("Wood").Add<SceneObjectVariationRandomizer>();
    const auto addSelector = [&](std::string group) -> VariationSelector& {
        auto& selector = randomizer.Owner().AddChild("Plot").Add<VariationSelector>();
        selector.templateSelectionID = group;
        // The weights 3 and 1 add up to 4, so Oak takes draws up to 3 / 4 = 0.75 and Fir the rest.
        // The draws 0.7 and 0.8 fall on either side of that border.
        selector.templateOdds = {{selector.Owner().AddChild("Oak"), 3},
                                 {selector.Owner().AddChild("Fir"), 1}};
        return selector;
    };
    const VariationSelector& own = addSelector("");
    const VariationSelector& other = addSelector("rocks");

    for (const float draw : {0.7f, 0.8f}) {
        engine::random::Source().Script({draw});
        randomizer.RandomizeSelections();
        EXPECT_EQ(own.templateOdds[0].element->IsActive(), draw < 0.75f);
        EXPECT_EQ(own.templateOdds[1].element->IsActive(), draw > 0.75f);
    }
    // Both variants were active when made and a selection leaves one of them, so two active ones
    // show that this group was not drawn.
    EXPECT_TRUE(other.templateOdds[0].element->IsActive() && other.templateOdds[1].element->IsActive());

    // This selector has no variants to choose from; selecting at its start must log an error and
    // not crash.
    randomizer.Owner().Add<VariationSelector>().reSelectOnStart = true;
    game.Step();
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Fallen Through!!")));
}

TEST(IdleMotions, EaseInRunSteadilyAndEaseOutToAStop) {
    test::TestEngine game;
    engine::Transform& gem = engine::CreateObject("Gem").GetTransform();
    auto& spin = gem.Owner().Add<Rotation>();
    spin._rotatingObject = gem;
    spin._angulerVelocity = {0, 60, 0};
    spin._angulerAcceleration = 60;
    spin._angulerDeceleration = 120;
    auto& bob = gem.Owner().Add<Levitation>();
    bob._levitatingObject = gem;
    bob._levitationVelocity = {0, engine::kPi / 3, 0};
    bob._acceleration = bob._deceleration = engine::kPi / 3;
    bob._startingOffsetForLevitation = {0, 10, 0};
    bob._levitationUpperAmplitude = {4, 2, 0};

    // The spin needs 60 / 60 = 1 second to reach full speed and covers 30 degrees in it, then 60
    // in the next second. The bob's phase gains pi / 6 and then pi / 3, together pi / 2, the top
    // of the sine: height 10 + 2 = 12. Its x axis has no speed, so it rests midway between 0 and
    // 4, at 2.
    spin.Initialize();
    bob.Initialize();
    game.Run(2);
    EXPECT_NEAR(gem.Euler().y, 30 + 60, 1);
    EXPECT_TRUE(Within(0.01f, gem.Position(), {2, 12, 0})) << "at the top, and midway on the axis at rest";

    // Slowing from 60 at 120 takes half a second and adds 15 degrees. The bob needs a full second,
    // so after 2 seconds both stand still, and a position set from outside must not be
    // overwritten.
    spin.Reset();
    bob.Reset();
    game.Run(2);
    gem.SetPosition({});
    game.Step();
    EXPECT_NEAR(gem.Euler().y, 30 + 60 + 15, 1);
    EXPECT_EQ(gem.Position(), glm::vec3()) << "once stopped it leaves the object alone";
}

}  // namespace
