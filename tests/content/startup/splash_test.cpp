/*
 * Compares what the splash screen shows with what a camera draws, by reading colours from rendered
 * frames. The first test holds a painted sky against the rendered one at several heights. The
 * second follows the start of the game: a painted sky and no camera, then a camera still hidden
 * behind that sky, then the tableau in view with the painted parts switched off.
 */
#include <gtest/gtest.h>

#include "content/project.h"
#include "content/startup/splash_reveal.h"
#include "engine/camera/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "scenes/render_scenes.h"
#include "support/drawn_engine.h"

namespace {

using engine::colors::kBlue;
using engine::colors::kWhite;
using test::LooksLike;

TEST(Splash, ItsPictureOfTheSkyIsTheSkyThatTheCameraSees) {
    test::DrawnEngine game;
    auto& air = engine::CreateObject("Air").Add<engine::Atmosphere>();
    air.zenith = kBlue;
    air.horizon = kWhite;
    air.gradientHeight = 0.4f;
    engine::Camera& camera = test::AddCamera({0, 4, 0}, {0, 3, 10});
    camera.fieldOfView = 54.0f;

    const std::shared_ptr<engine::Texture> sky = content::PaintSky(camera, air);
    for (const float height : {20.0f, 700.0f, 1000.0f, 1300.0f, 1900.0f}) {
        // The height becomes a fraction of 1920, so 700 is sampled at about 0.365.
        EXPECT_TRUE(LooksLike(sky->Sample({0.5f, height / 1920.0f}), game.ColorAt({300, height}))) << height;
    }
}

TEST(Splash, ShowsItsInterfaceAloneFirstAndFadesTheTableauInBehindIt) {
    test::DrawnEngine game({.project = content::MakeProject(), .services = content::MakeLocalServices()});
    const engine::Ref reveal = engine::FindFirst<content::SplashReveal>();
    ASSERT_TRUE(reveal);
    const engine::Ref<engine::Image> sky = reveal->sky;
    // Below the horizon, where the road runs in the tableau.
    const glm::vec2 road{900, 400};
    const engine::Color bare = game.ColorAt(road);
    EXPECT_FALSE(engine::Camera::Main());
    EXPECT_EQ(sky->color.a, 1.0f);

    game.Step(3);
    EXPECT_TRUE(engine::Camera::Main());
    // The camera exists by now, but the fade has hardly begun, so the road must still match the
    // bare colour.
    EXPECT_TRUE(LooksLike(game.ColorAt(road), bare));

    game.Run(0.6f);
    EXPECT_FALSE(sky->Owner().IsActiveSelf());
    EXPECT_FALSE(LooksLike(game.ColorAt(road), bare, 0.1f));
    for (const engine::Ref<engine::SceneObject>& part : reveal->stages) EXPECT_TRUE(part->IsActiveSelf());
    for (const engine::Ref<engine::SceneObject>& picture : reveal->rehearsals) {
        EXPECT_FALSE(picture->IsActiveSelf());
    }
}

}  // namespace
